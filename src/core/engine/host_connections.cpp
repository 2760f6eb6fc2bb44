#include "host_connections.h"

#include "engine/part_table.h"
#include "support/private_files.h"
#include "support/useful_tools.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

using namespace Qt::StringLiterals;
using json = nlohmann::json;

namespace zdm {

namespace {

// Sessions of one process take turns; the file is replaced whole, so a
// reader in another process always finds a complete one.
std::mutex &fileMutex()
{
    // A function-local static, so every HostConnections object in the process shares this one
    // lock, whatever path it uses.
    static std::mutex mutex;
    return mutex;
}

// No real file comes near this: 256 short entries.
constexpr qint64 kMaxFileBytes = 256 * 1024;

json readHosts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return json::object();
    const QByteArray bytes = file.readAll();
    // With exceptions off, bad JSON yields a discarded value, which is not an object, so the check
    // below turns it into an empty map.
    json hosts = json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    return hosts.is_object() ? hosts : json::object();
}

bool writeHosts(const QString &path, const json &hosts)
{
    const QByteArray bytes = QByteArray::fromStdString(hosts.dump(1));
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new";
    ::unlink(temporary.constData());
    // Any leftover temporary is removed first so that O_EXCL can create a fresh file; O_NOFOLLOW
    // refuses a symbolic link there, and mode 0600 keeps the file to its owner.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        // A write interrupted by a signal is retried; any other error or a zero-byte write ends
        // the loop with done short of the size.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += qsizetype(n);
    }
    const bool written = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    // The data is flushed to disk before rename replaces the old file in one step; on any failure
    // the temporary is deleted and the old file stays.
    if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

}  // namespace

HostConnections::HostConnections() : path_(determineConfigFolder() + u"/host_connections.json"_s) {}

HostConnections::HostConnections(QString file_path) : path_(std::move(file_path)) {}

QString HostConnections::hostKey(const QString &link)
{
    const QUrl url(link);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    const QString scheme = url.scheme().toLower();
    const int port = url.port(scheme == u"https"_s ? 443 : 80);
    return scheme + u"://"_s + url.host().toLower() + u':' + QString::number(port);
}

std::optional<int> HostConnections::recall(const QString &host) const
{
    if (host.isEmpty())
        return std::nullopt;
    const std::lock_guard lock(fileMutex());
    const json hosts = readHosts(path_);
    const auto entry = hosts.find(host.toStdString());
    if (entry == hosts.end() || !entry->is_object() || !entry->contains("connections") ||
        !(*entry)["connections"].is_number_integer())
        return std::nullopt;
    const auto connections = (*entry)["connections"].get<qint64>();
    // A count outside 1 to kPartSlots, even one edited by hand, is treated as unknown.
    if (connections < 1 || connections > kPartSlots)
        return std::nullopt;
    return static_cast<int>(connections);
}

bool HostConnections::remember(const QString &host, int connections)
{
    if (host.isEmpty())
        return false;
    connections = std::clamp(connections, 1, kPartSlots);
    const std::lock_guard lock(fileMutex());
    const QString folder = QFileInfo(path_).absolutePath();
    if (!makePrivateFolder(folder))
        return false;
    json hosts = readHosts(path_);
    const std::string key = host.toStdString();
    const auto old = hosts.find(key);
    // Worked out before the entry is replaced; the "used" time is refreshed and the file rewritten
    // even when the count stays the same.
    const bool changed = old == hosts.end() || !old->is_object() || !old->contains("connections") ||
                         (*old)["connections"] != connections;
    hosts[key] = json{{"connections", connections}, {"used", QDateTime::currentSecsSinceEpoch()}};
    // The least recently used hosts go first when there are too many.
    while (hosts.size() > std::size_t(kMaxHosts)) {
        auto oldest = hosts.begin();
        for (auto it = hosts.begin(); it != hosts.end(); ++it) {
            const auto used = [](const json &e) {
                return e.is_object() && e.contains("used") && e["used"].is_number_integer() ? e["used"].get<qint64>()
                                                                                            : qint64(0);
            };
            // Entries without an integer "used" count as 0, so they are evicted before any dated
            // one; among equal times the first in iteration order goes.
            if (used(*it) < used(*oldest))
                oldest = it;
        }
        hosts.erase(oldest);
    }
    return writeHosts(path_, hosts) && changed;
}

}  // namespace zdm
