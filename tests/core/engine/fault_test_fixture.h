#pragma once
// A download against the fault-injecting server, from the default settings,
// in a folder of the test's own.

#include "engine_test_host.h"
#include "fault_server.h"
#include "settings/settings.h"
#include "test_data.h"
#include "test_env.h"
#include "support/useful_tools.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace zdm::test {

using namespace Qt::StringLiterals;

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1048576;

class FaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = makeScratchDir(u"downloads"_s);
        openSettings()->clear();  // each test starts from the defaults
        // A port of an earlier test's server may come again: its host's
        // remembered connections must not.
        QFile::remove(determineConfigFolder() + u"/host_connections.json"_s);
        setSetting(u"settings/retry-wait"_s, 0);
    }
    static void setSetting(const QString &key, const QVariant &value)
    {
        openSettings()->setValue(key, value);
    }
    Record record(const QString &path, int connections = 8)
    {
        const QString gid = u"%1"_s.arg(++serial, 16, 16, QLatin1Char('0'));
        return makeRecord(gid, server.url(path), folder, connections);
    }
    // Runs a download to its end.
    std::unique_ptr<Running> run(const Record &r, int timeout_ms = 30000)
    {
        host.addDownload(r);
        auto running = std::make_unique<Running>(host, r);
        running->start();
        EXPECT_TRUE(running->finish(timeout_ms));
        return running;
    }
    // Every 4 KiB block of the file is either the right bytes or still zero.
    static void expectNoWrongBytes(const QString &path, std::uint64_t seed, qint64 size)
    {
        const QByteArray data = readFile(path);
        ASSERT_EQ(data.size(), size);
        const QByteArray zeros(4096, '\0');
        for (qint64 at = 0; at < size; at += 4096) {
            const qint64 n = std::min<qint64>(4096, size - at);
            const QByteArray block = data.mid(at, n);
            EXPECT_TRUE(block == patternBytes(seed, at, n) || block == zeros.left(n)) << "wrong bytes at " << at;
        }
    }

    FaultServer server;
    EngineTestHost host;
    QString folder;
    int serial = 0;
};

}  // namespace zdm::test
