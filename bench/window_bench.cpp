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

#include "mainwindow/main_window.h"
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

}  // namespace

int main(int argc, char **argv)
{
    if (hasFlag(argc, argv, "--fill")) {
        QCoreApplication app(argc, argv);
        fillDownloads(intArgument(argc, argv, "--fill", 1000));
        return 0;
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
