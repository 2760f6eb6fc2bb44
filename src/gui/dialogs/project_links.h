/*
 * Inline const QString constants hold fixed web addresses. As C++17 inline variables, every file
 * that includes the header shares one object for each name. QStringLiteral builds each text at
 * compile time.
 */
#pragma once
// The project's addresses that the log, error and about windows show or open.

#include <QString>

namespace zdm::gui {

// Each constant is a fixed literal. Nothing here builds or checks an address at run time.
inline const QString kIssueTrackerUrl = QStringLiteral("https://github.com/zelvaronix/zelvaronix-dm/issues");
inline const QString kWebSiteUrl = QStringLiteral("https://zelvaronix.github.io");
inline const QString kChannelUrl = QStringLiteral("https://t.me/zelvaronix_dm");
inline const QString kSocialUrl = QStringLiteral("https://mastodon.social/@zelvaronix");
inline const QString kContributorsUrl = QStringLiteral("https://github.com/zelvaronix/zelvaronix-dm/graphs/contributors");
inline const QString kYtDlpUrl = QStringLiteral("https://github.com/yt-dlp/yt-dlp");
inline const QString kFfmpegUrl = QStringLiteral("https://ffmpeg.org");
inline const QString kCurlUrl = QStringLiteral("https://curl.se");
inline const QString kQtUrl = QStringLiteral("https://www.qt.io");

}  // namespace zdm::gui
