// How long the main window takes to open with a long download list.
//
//   zdm_window_bench [--rows N] [--runs R]
//       In a fresh temporary home: writes N downloads (default 1000) into
//       the download database, then R times (default 5) builds the main
//       window, shows it and waits until it is painted. Prints the time of
//       each run, the median and the process's peak memory.
//   zdm_window_bench --bare [--runs R]
//       The same with an empty QMainWindow: the floor that Qt itself sets.
//   zdm_window_bench --fill N
//       Only writes N downloads and the default settings into the home that
//       HOME and XDG_CONFIG_HOME name (for timing the real program's start).
//   zdm_window_bench --poll [--rows N] [--running K] [--cycles C]
//       With the window shown over N downloads (default 10000), C times
//       (default 300) hands the interface thread one poll's status records
//       of K running downloads (default 64) spread over the list, as the
//       polling thread does, and lets the window repaint. Prints the median
//       and the 95th percentile of one cycle.
//   zdm_window_bench --cpu [--downloads D] [--seconds S]
//       With the window shown, starts D downloads (default 20) through the
//       window's callBack from a local nginx that paces each connection to
//       256 KiB/s, lets them run 5 s, then measures the process's CPU time
//       (user + system, every thread: interface, polling, sessions) over S
//       seconds (default 20) and prints it as a share of one core.

#include "mainwindow/main_window.h"
#ifdef ZDM_BENCH_NGINX
#include "nginx_server.h"
#endif
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/useful_tools.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

QString g_home;

void removeHome()
{
    if (!g_home.isEmpty())
        QDir(g_home).removeRecursively();
}

// Points HOME and the XDG folders at a fresh temporary folder.
void useTemporaryHome()
{
    QByteArray pattern = QDir::tempPath().toUtf8() + "/zdm-bench-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    g_home = QString::fromUtf8(pattern);
    QDir().mkpath(g_home + u"/.config"_s);
    QDir().mkpath(g_home + u"/runtime"_s);
    QFile::setPermissions(g_home + u"/runtime"_s,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", g_home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (g_home + u"/.config"_s).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (g_home + u"/runtime"_s).toUtf8());
    std::atexit(removeHome);
}

// N downloads in "Single Downloads" and one queue, every third complete,
// the rest in states that a start turns into "stopped".
void fillDownloads(int rows)
{
    auto settings = zdm::openSettings();
    zdm::fillDefaultSettings(*settings, zdm::returnDefaultSettings(QStyleFactory::keys()));
    settings->sync();

    zdm::ZelvaronixDB db;
    db.createTables();
    db.insertInCategoryTable(zdm::CategoryRecord{{{u"category"_s, u"Night"_s}}, std::nullopt});
    static const QString kStates[] = {u"complete"_s, u"downloading"_s, u"stopped"_s, u"error"_s, u"paused"_s};
    zdm::RecordList list;
    list.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        const QString name = u"file-%1.bin"_s.arg(i);
        list << zdm::Record{{u"file_name"_s, name},
                            {u"status"_s, kStates[i % 5]},
                            {u"size"_s, u"%1 MiB"_s.arg(10 + i % 900)},
                            {u"downloaded_size"_s, u"5 MiB"_s},
                            {u"percent"_s, u"%1%"_s.arg(i % 101)},
                            {u"connections"_s, u"16"_s},
                            {u"rate"_s, QString()},
                            {u"estimate_time_left"_s, QString()},
                            {u"gid"_s, u"%1"_s.arg(i, 16, 16, QChar(u'0'))},
                            {u"link"_s, u"https://files.example.org/"_s + name},
                            {u"first_try_date"_s, u"2026/12/14 09:12:40"_s},
                            {u"last_try_date"_s, u"2026/12/14 09:20:02"_s},
                            {u"category"_s, i % 4 == 0 ? u"Night"_s : u"Single Downloads"_s}};
    }
    db.insertInDownloadTable(list);
    db.closeConnections();
}

long peakMemoryKiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int intArgument(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    }
    return fallback;
}

bool hasFlag(int argc, char **argv, const char *name)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

// One poll's records: K downloads spread over the list, each a little further.
zdm::RecordList pollRecords(int rows, int running, int cycle)
{
    zdm::RecordList records;
    records.reserve(running);
    for (int k = 0; k < running; ++k) {
        const int row = static_cast<int>(static_cast<qint64>(k) * rows / running);
        const int percent = (cycle + k) % 100;
        records << zdm::Record{{u"gid"_s, u"%1"_s.arg(row, 16, 16, QChar(u'0'))},
                               {u"file_name"_s, u"file-%1.bin"_s.arg(row)},
                               {u"status"_s, u"downloading"_s},
                               {u"size"_s, u"100 MiB"_s},
                               {u"downloaded_size"_s, u"%1 MiB"_s.arg(percent)},
                               {u"percent"_s, u"%1%"_s.arg(percent)},
                               {u"connections"_s, u"16"_s},
                               {u"rate"_s, u"%1.5 MiB/s"_s.arg(cycle % 9)},
                               {u"estimate_time_left"_s, u"%1s"_s.arg(100 - percent)},
                               {u"link"_s, u"https://files.example.org/file-%1.bin"_s.arg(row)},
                               {u"error"_s, QString()}};
    }
    return records;
}

int pollBench(QApplication &app, int argc, char **argv)
{
    const int rows = intArgument(argc, argv, "--rows", 10000);
    const int running = intArgument(argc, argv, "--running", 64);
    const int cycles = intArgument(argc, argv, "--cycles", 300);
    fillDownloads(rows);
    auto settings = zdm::openSettings();
    zdm::gui::MainWindow window(false, app, *settings);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    std::vector<double> cycle_ms;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const zdm::RecordList records = pollRecords(rows, running, cycle);
        QElapsedTimer timer;
        timer.start();
        window.checkDownloadInfo(records);
        QCoreApplication::processEvents();
        cycle_ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    auto *model = window.download_table->downloadModel();
    const QString last = model->text(model->rowOfGid(u"%1"_s.arg(0, 16, 16, QChar(u'0'))), 4);
    if (last != u"%1%"_s.arg((cycles - 1) % 100)) {
        std::fprintf(stderr, "the list did not follow the polls (it shows %s)\n", qPrintable(last));
        return 1;
    }
    std::vector<double> sorted = cycle_ms;
    std::sort(sorted.begin(), sorted.end());
    std::printf("one poll cycle, %d rows, %d running: median %.2f ms, 95th percentile %.2f ms\n", rows, running,
                median(cycle_ms), sorted[sorted.size() * 95 / 100]);
    return 0;
}

#ifdef ZDM_BENCH_NGINX
// CPU seconds of the process (RUSAGE_SELF) or of the calling thread (RUSAGE_THREAD).
double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage usage{};
    ::getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

int cpuBench(QApplication &app, int argc, char **argv)
{
    const int downloads = intArgument(argc, argv, "--downloads", 20);
    const int seconds = intArgument(argc, argv, "--seconds", 20);
    fillDownloads(1000);
    auto settings = zdm::openSettings();
    settings->setValue(u"settings/sound"_s, u"no"_s);
    settings->sync();
    const QString www = g_home + u"/www"_s;
    const QString out = g_home + u"/out"_s;
    QDir().mkpath(www);
    QDir().mkpath(out);
    for (int i = 0; i < downloads; ++i) {
        QFile file(www + u"/f%1.bin"_s.arg(i));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(256) * 1048576))
            return 1;
    }
    zdm::test::NginxOptions options;
    options.document_root = www;
    options.limit_rate = 256 * 1024;
    zdm::test::NginxServer nginx(options);

    zdm::gui::MainWindow window(false, app, *settings);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    for (int i = 0; i < downloads; ++i) {
        zdm::Record request;
        for (const QString &key : zdm::addLinkFields())
            request.insert(key, std::nullopt);
        request.remove(u"gid"_s);
        request[u"link"_s] = nginx.url(u"/f%1.bin"_s.arg(i));
        request[u"download_path"_s] = out;
        request[u"connections"_s] = u"4"_s;
        window.callBack(request, false, u"Single Downloads"_s);
    }
    QTest::qWait(5000);
    const double cpu_before = cpuSeconds();
    const double interface_before = cpuSeconds(RUSAGE_THREAD);
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(seconds * 1000);
    const double cpu = cpuSeconds() - cpu_before;
    const double interface_cpu = cpuSeconds(RUSAGE_THREAD) - interface_before;
    const double elapsed = wall.nsecsElapsed() / 1e9;
    int running = 0;
    auto *model = window.download_table->downloadModel();
    for (int row = 0; row < model->rowCount(); ++row)
        running += model->text(row, 1) == u"downloading"_s ? 1 : 0;
    std::printf("%d downloads running (%d listed as downloading): %.2f s CPU in %.1f s, %.1f %% of one core; "
                "the interface thread %.1f %%\n",
                downloads, running, cpu, elapsed, 100.0 * cpu / elapsed, 100.0 * interface_cpu / elapsed);
    return running == downloads ? 0 : 1;
}
#endif

}  // namespace

int main(int argc, char **argv)
{
    if (hasFlag(argc, argv, "--fill")) {
        QCoreApplication app(argc, argv);
        fillDownloads(intArgument(argc, argv, "--fill", 1000));
        return 0;
    }

#ifdef ZDM_BENCH_NGINX
    if (hasFlag(argc, argv, "--cpu")) {
        useTemporaryHome();
        QApplication app(argc, argv);
        return cpuBench(app, argc, argv);
    }
#endif
    if (hasFlag(argc, argv, "--poll")) {
        useTemporaryHome();
        QApplication app(argc, argv);
        return pollBench(app, argc, argv);
    }

    const bool bare = hasFlag(argc, argv, "--bare");
    const int rows = intArgument(argc, argv, "--rows", 1000);
    const int runs = intArgument(argc, argv, "--runs", 5);
    useTemporaryHome();
    QApplication app(argc, argv);
    if (!bare)
        fillDownloads(rows);
    auto settings = zdm::openSettings();

    std::vector<double> built_ms, shown_ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QWidget> window;
        if (bare)
            window = std::make_unique<QMainWindow>();
        else
            window = std::make_unique<zdm::gui::MainWindow>(false, app, *settings);
        const double built = timer.nsecsElapsed() / 1e6;
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            std::fprintf(stderr, "the window was not shown\n");
            return 1;
        }
        QCoreApplication::processEvents();
        const double shown = timer.nsecsElapsed() / 1e6;
        if (!bare) {
            const int listed = static_cast<zdm::gui::MainWindow &>(*window).download_table->model()->rowCount();
            if (listed != rows) {
                std::fprintf(stderr, "the list shows %d downloads instead of %d\n", listed, rows);
                return 1;
            }
        }
        std::printf("run %d: built in %.1f ms, shown in %.1f ms\n", run + 1, built, shown);
        built_ms.push_back(built);
        shown_ms.push_back(shown);
        window.reset();
        QCoreApplication::processEvents();
    }
    std::printf("%s, %d downloads: median built %.1f ms, shown %.1f ms; peak memory %.1f MiB\n",
                bare ? "empty QMainWindow" : "main window", bare ? 0 : rows, median(built_ms), median(shown_ms),
                peakMemoryKiB() / 1024.0);
    return 0;
}
