#pragma once
// How many connections each host allowed the last time: a host that paces
// its clients (429, 503, resets) gets that many from the start of the next
// download, instead of being asked for 64 and refusing most of them.
//
// Kept as a small JSON file in the configuration folder (private to the
// user), at most kMaxHosts hosts, the least recently used going first.

#include <QString>

#include <optional>

namespace zdm {

class HostConnections {
public:
    static constexpr int kMaxHosts = 256;

    // The file in the configuration folder.
    HostConnections();
    explicit HostConnections(QString file_path);

    // "scheme://host:port" of a link, lower case; empty for a link without host.
    static QString hostKey(const QString &link);

    std::optional<int> recall(const QString &host) const;
    // Stores `connections` (1 to 64) for `host`; true when the stored
    // number changed.
    bool remember(const QString &host, int connections);

private:
    QString path_;
};

}  // namespace zdm
