/*
 * Turns raw text and browser plug-in records into download input. linkLines keeps only the lines
 * that pass the fixed-position link test. planPluginDispatch uses the site check to split a batch
 * between media dialogs and everything else. completedPluginRecord and placeholderDownloadRow
 * build the records a download starts from. The functions share no state and can be called in any
 * order.
 */
#include "mainwindow/link_intake.h"
#include "mainwindow/main_window.h"

#include "settings/settings.h"

using namespace Qt::StringLiterals;

namespace zdm::gui {

bool passesLinkTest(const QString &text)
{
    return text.mid(2, 4) == u"tp:/"_s || text.mid(2, 5) == u"tps:/"_s;
}

QStringList linkLines(const QString &text)
{
    QStringList links;
    for (const QString &line : text.split(u'\n')) {
        // A line of a text copied on Windows ends in a carriage return.
        QString link = line;
        // Only one trailing carriage return is removed, so a CRLF line yields the same link as an
        // LF line.
        if (link.endsWith(u'\r'))
            link.chop(1);
        if (passesLinkTest(link))
            links << link;
    }
    return links;
}

bool checkVideoFinderSupportedSites(const QString &link)
{
    static const QStringList fragments = {u"youtube.com/watch"_s, u"aparat.com/v/"_s, u"vimeo.com/"_s,
                                          u"dailymotion.com/video"_s, u"https://soundcloud.com/"_s};
    for (const QString &fragment : fragments) {
        // This is a substring match anywhere in the link, and the SoundCloud entry only matches
        // its https form.
        if (link.contains(fragment))
            return true;
    }
    return false;
}

PluginDispatch planPluginDispatch(const RecordList &records, int max_media_dialogs)
{
    PluginDispatch plan;
    int left = max_media_dialogs;
    for (const Record &record : records) {
        // Once `left` reaches zero, every later record goes to rest, even a media link. With a
        // limit of 2 and [media, file, media, media], media gets the first and third, and rest
        // gets the file and the fourth, each in order.
        if (left > 0 && checkVideoFinderSupportedSites(text(record, u"link"_s))) {
            --left;
            plan.media << record;
        } else {
            plan.rest << record;
        }
    }
    return plan;
}

Record completedPluginRecord(Record record, const QSettings &settings)
{
    // The keys stay in the record with empty values instead of being erased.
    for (const QString &key : {u"start_time"_s, u"end_time"_s, u"ip"_s, u"port"_s, u"proxy_user"_s, u"proxy_passwd"_s,
                               u"proxy_type"_s, u"download_user"_s, u"download_passwd"_s})
        record[key] = std::nullopt;
    // The connection count is 16 when the setting is absent, and a limit of "0" means no speed
    // limit.
    record[u"connections"_s] = QString::number(settingInt(settings, u"settings/connections"_s, 16));
    record[u"limit_value"_s] = u"0"_s;
    record[u"download_path"_s] = settingText(settings, u"settings/download_path"_s);
    return record;
}

Record placeholderDownloadRow(const QString &gid, const Record &add_link_dictionary, const QString &status,
                              const QString &category)
{
    return newDownloadRow(gid, field(add_link_dictionary, u"out"_s).value_or(u"***"_s), status,
                          text(add_link_dictionary, u"link"_s), category, nowDate());
}

}  // namespace zdm::gui
