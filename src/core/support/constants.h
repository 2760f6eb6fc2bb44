#pragma once
// Platform constants: the system names the program compares against, the
// browsers it integrates with, and its own version text.

#include <QString>
#include <QStringList>


namespace zdm {

namespace Os {
inline const QString LINUX = QStringLiteral("Linux");
inline const QString WINDOWS = QStringLiteral("Windows");
inline const QString DARWIN = QStringLiteral("Darwin");
inline const QString OSX = DARWIN;
inline const QString FREEBSD = QStringLiteral("FreeBSD");
inline const QString OPENBSD = QStringLiteral("OpenBSD");
inline const QString NETBSD = QStringLiteral("NetBSD");
inline const QString DRAGONFLY = QStringLiteral("DragonFly");
// Membership is what callers test, so a list is enough.
inline const QStringList BSD_FAMILY = {FREEBSD, OPENBSD, NETBSD, DRAGONFLY};
// Linux and the BSD systems; macOS is not part of it.
inline const QStringList UNIX_LIKE = QStringList{LINUX} + BSD_FAMILY;
}  // namespace Os

namespace Browser {
inline const QString CHROME = QStringLiteral("chrome");
inline const QString CHROMIUM = QStringLiteral("chromium");
inline const QString OPERA = QStringLiteral("opera");
inline const QString VIVALDI = QStringLiteral("vivaldi");
inline const QString FIREFOX = QStringLiteral("firefox");
inline const QString BRAVE = QStringLiteral("brave");
inline const QStringList CHROME_FAMILY = {CHROME, CHROMIUM, OPERA, VIVALDI, BRAVE};
inline const QStringList ALL = CHROME_FAMILY + QStringList{FIREFOX};
}  // namespace Browser

namespace Version {
inline const QString version_str = QStringLiteral(ZDM_VERSION);
}  // namespace Version

// The application's reverse-domain identifier (set in the top CMakeLists.txt):
// its desktop file name, icon name and organisation name.
inline const QString kApplicationId = QStringLiteral(ZDM_APPLICATION_ID);

// The upper-case spellings used throughout the program.
namespace OS = Os;
namespace BROWSER = Browser;
namespace VERSION = Version;

// The user agent sent when a download names none of its own.
inline QString defaultUserAgent() { return QStringLiteral("ZelvaronixDM/") + Version::version_str; }

}  // namespace zdm
