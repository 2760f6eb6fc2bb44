#pragma once
// A main window on the test's own HOME: a fresh settings store with the
// program's defaults and a fresh download database for every test.

#include "test_env.h"

#include "mainwindow/main_window.h"
#include "resources/resources.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/useful_tools.h"

#include <QApplication>
#include <QCheckBox>
#include <QDial>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace zdm::test {

// One download as the download list shows it.
struct SampleDownload {
    QString gid;
    QString file_name;
    QString status;
    QString size;
    QString downloaded;
    QString percent;
    QString category = QString::fromLatin1(kSingleDownloads);
};

inline Record downloadRecord(const SampleDownload &sample)
{
    return Record{{QStringLiteral("file_name"), sample.file_name},
                  {QStringLiteral("status"), sample.status},
                  {QStringLiteral("size"), sample.size},
                  {QStringLiteral("downloaded_size"), sample.downloaded},
                  {QStringLiteral("percent"), sample.percent},
                  {QStringLiteral("connections"), QStringLiteral("16")},
                  {QStringLiteral("rate"), sample.status == QStringLiteral("downloading") ? QStringLiteral("2.4 MiB/s")
                                                                                         : QString()},
                  {QStringLiteral("estimate_time_left"), QString()},
                  {QStringLiteral("gid"), sample.gid},
                  {QStringLiteral("link"), QStringLiteral("https://files.example.org/") + sample.file_name},
                  {QStringLiteral("first_try_date"), QStringLiteral("2026/12/14 09:12:40")},
                  {QStringLiteral("last_try_date"), QStringLiteral("2026/12/14 09:20:02")},
                  {QStringLiteral("category"), sample.category}};
}

// The request record of one part of a video-and-audio job, as the media
// list dialog hands it over.
inline Record mediaPartRequest(const QString &link, const QString &out, const QString &folder)
{
    Record record;
    for (const QString &key : addLinkFields())
        record.insert(key, std::nullopt);
    record[QStringLiteral("link")] = link;
    record[QStringLiteral("out")] = out;
    record[QStringLiteral("download_path")] = folder;
    record[QStringLiteral("limit_value")] = QStringLiteral("10");
    return record;
}

// Writes the job record of a video-and-audio job whose two rows are in the
// database, before a window opens it; no thread of it waits.
inline void addMediaJob(const QString &video_gid, const QString &audio_gid, const QString &folder,
                        bool video_completed = false)
{
    ZelvaronixDB db;
    db.insertInVideoFinderTable({Record{{QStringLiteral("video_gid"), video_gid},
                                        {QStringLiteral("audio_gid"), audio_gid},
                                        {QStringLiteral("video_completed"), yesNo(video_completed)},
                                        {QStringLiteral("audio_completed"), QStringLiteral("no")},
                                        {QStringLiteral("muxing_status"), QStringLiteral("no")},
                                        {QStringLiteral("checking"), QStringLiteral("no")},
                                        {QStringLiteral("download_path"), folder}}});
    db.closeConnections();
}

// The gids of a video-and-audio job.
struct MediaJobGids {
    QString video_gid;
    QString audio_gid;
};

// Adds a job of two parts to `category` through the window, for later: two
// stopped rows, no thread.
inline MediaJobGids addMediaJobForLater(gui::MainWindow &window, const RecordList &parts, const QString &category)
{
    const qsizetype before = window.all_video_finder_video_gid_list.size();
    window.videoFinderCallBack(parts, true, category);
    EXPECT_EQ(window.all_video_finder_video_gid_list.size(), before + 1);
    return {window.all_video_finder_video_gid_list.value(before), window.all_video_finder_audio_gid_list.value(before)};
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings_ = openSettings();
        settings_->clear();
        fillDefaultSettings(*settings_, returnDefaultSettings(QStyleFactory::keys()));
        const QString db_path = QDir(determineConfigFolder()).filePath(QString::fromLatin1(kDataBaseFileName));
        for (const QString &file : dataBaseFiles(db_path))
            QFile::remove(file);
    }

    // Writes downloads (and queues) into the database before a window opens it.
    void addDownloads(const QList<SampleDownload> &downloads, const QStringList &queues = {})
    {
        ZelvaronixDB db;
        db.createTables();
        for (const QString &queue : queues)
            db.insertInCategoryTable(CategoryRecord{{{QStringLiteral("category"), queue}}, std::nullopt});
        RecordList rows;
        for (const SampleDownload &sample : downloads)
            rows << downloadRecord(sample);
        if (!rows.isEmpty())
            db.insertInDownloadTable(rows);
        db.closeConnections();
    }

    std::unique_ptr<gui::MainWindow> makeWindow(bool start_in_tray = false)
    {
        auto &app = static_cast<QApplication &>(*QCoreApplication::instance());
        return std::make_unique<gui::MainWindow>(start_in_tray, app, *settings_);
    }

    // A main window screenshot's look: Fusion in `scheme` ("Light" or
    // "Dark") with its icons, the menu bar, and a fixed size. Returns false
    // when the scheme cannot be applied.
    bool prepareScreenshotLook(const QString &scheme)
    {
        QApplication::setStyle(QStringLiteral("Fusion"));
        if (!gui::applyColorScheme(static_cast<QApplication &>(*qApp), scheme + QStringLiteral(" Fusion")))
            return false;
        settings_->setValue(QStringLiteral("settings/icons"),
                            scheme == QStringLiteral("Dark") ? QStringLiteral("Papirus-Dark") : QStringLiteral("Papirus"));
        settings_->setValue(QStringLiteral("settings/show-menubar"), QStringLiteral("yes"));
        settings_->setValue(QStringLiteral("MainWindow/size"), QSize(1180, 640));
        return true;
    }

    std::unique_ptr<QSettings> settings_;
};

}  // namespace zdm::test
