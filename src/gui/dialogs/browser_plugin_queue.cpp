/*
 * Fills the link-queue dialog from the records a browser plug-in sent: each record's link and out
 * name make one row, with "***" shown when out is absent. Only rows without out are probed, once
 * on construction and again by probeAgain, which first merges the current proxy options into each
 * stored record. rowFields hands the base dialog each row's referer, header, user agent and
 * cookies.
 */
#include "dialogs/browser_plugin_queue.h"

using namespace Qt::StringLiterals;

namespace zdm::gui {

BrowserPluginQueue::BrowserPluginQueue(SessionHost &parent, const RecordList &list_of_links, QueueCallback callback,
                                       CreateQueue create_queue, QSettings &settings, QWidget *widget_parent)
    : LinkQueueWindow(parent, std::move(callback), std::move(create_queue), settings, widget_parent),
      list_of_links_(list_of_links)
{
    setObjectName(u"BrowserPluginQueue"_s);
    QStringList links;
    QStringList names;
    for (const Record &incoming : list_of_links_) {
        links << text(incoming, u"link"_s);
        // "***" stands in for the name until a probe supplies one.
        names << field(incoming, u"out"_s).value_or(u"***"_s);
    }
    open(links, names);
    // A link that came with its name keeps it.
    for (int row = 0; row < list_of_links_.size(); ++row) {
        if (!field(list_of_links_[row], u"out"_s))
            probe(list_of_links_[row], row);
    }
}

void BrowserPluginQueue::probeAgain()
{
    const Record options = proxyFields().optionRecord();
    for (int row = 0; row < list_of_links_.size(); ++row) {
        Record &incoming = list_of_links_[row];
        if (field(incoming, u"out"_s))
            continue;
        // Merged into the stored record, not a copy, so the options stay with that row for later
        // probes.
        incoming.insert(options);
        probe(incoming, row);
    }
}

Record BrowserPluginQueue::rowFields(int row) const
{
    Record fields;
    for (const QString &key : {u"referer"_s, u"header"_s, u"user_agent"_s, u"load_cookies"_s})
        fields.insert(key, field(list_of_links_.value(row), key));
    return fields;
}

}  // namespace zdm::gui
