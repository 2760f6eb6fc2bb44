// zelvaronix-get takes its proxy from the environment, as other
// command-line downloaders do, unless --proxy names one.

#include "fault_server.h"
#include "proxies.h"
#include "test_data.h"
#include "test_env.h"
#include "zelvaronix_get_run.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zdm;
using namespace zdm::test;

namespace {

// The test downloads one FaultServer route five times under different http_proxy and no_proxy
// settings. It decides whether the proxy carried a run by whether the HttpProxy's count of request
// lines grew during that run.
TEST(ZelvaronixGetProxy, TheEnvironmentsProxyIsUsedAndNoProxyHonoured)
{
    FaultServer server;
    server.setRoute("/env.bin", FaultRoute::pattern(300 * 1024, 131));
    HttpProxy proxy;
    const QString here = makeScratchDir(u"env-proxy"_s);
    struct Case {
        const char *what;
        QByteArray http_proxy;
        QByteArray no_proxy;
        QStringList extra;
        bool through_proxy;
    };
    // The "--proxy wins" case points http_proxy at port 9 while --proxy names the real HttpProxy,
    // so the run must pass through the proxy that the command line names.
    const Case cases[] = {
        {"http_proxy", proxy.url().toLatin1(), QByteArray(), {}, true},
        {"no_proxy names the host", proxy.url().toLatin1(), "127.0.0.1", {}, false},
        {"no_proxy is *", proxy.url().toLatin1(), "*", {}, false},
        {"no environment", QByteArray(), QByteArray(), {}, false},
        {"--proxy wins", "http://127.0.0.1:9", QByteArray(), {u"--proxy"_s, u"127.0.0.1:%1"_s.arg(proxy.port())}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both variables are cleared at the start of each case so that a value set by the previous
        // case cannot carry over, since the QProcess in runTool passes this process's environment
        // on to the tool.
        qunsetenv("http_proxy");
        qunsetenv("no_proxy");
        if (!c.http_proxy.isEmpty())
            qputenv("http_proxy", c.http_proxy);
        if (!c.no_proxy.isEmpty())
            qputenv("no_proxy", c.no_proxy);
        const int before = proxy.requestLines().size();
        // The earlier copy is removed so that each case is a fresh download and the pattern check
        // sees the bytes of this run.
        QFile::remove(here + u"/env.bin"_s);
        const ToolRun run = runTool(QStringList{u"-q"_s, u"-n"_s, u"1"_s, u"-d"_s, here} + c.extra +
                                    QStringList{server.url(u"/env.bin"_s)});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        EXPECT_EQ(firstPatternMismatch(here + u"/env.bin"_s, 131, 300 * 1024), -1);
        EXPECT_EQ(proxy.requestLines().size() > before, c.through_proxy);
    }
    // The variables are cleared again at the end so that later tests in this process do not
    // inherit the proxy.
    qunsetenv("http_proxy");
    qunsetenv("no_proxy");
}

}  // namespace
