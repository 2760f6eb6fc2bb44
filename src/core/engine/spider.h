#pragma once
// The link probe: one HEAD request that tells a link's file name and size
// before it is downloaded.

#include "storage/record.h"

#include <QString>

#include <optional>
#include <utility>

namespace zdm {

// (file name, size text or "None"). Every field the probe reads must be
// present in the record (with no value where not used).
std::pair<QString, QString> spider(const Record &add_link_dictionary);
// Adds the missing fields first, then probes.
std::pair<QString, QString> addLinkSpider(Record add_link_dictionary);
// Like addLinkSpider, but no value when no answer came (the link could not
// be reached, or the server refused the request).
std::optional<std::pair<QString, QString>> answeredSpider(Record add_link_dictionary);
// Only the file name.
QString queueSpider(const Record &add_link_dictionary);

// The fields the probe reads.
const QStringList &spiderFields();

}  // namespace zdm
