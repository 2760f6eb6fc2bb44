#pragma once
// The download list: a model of typed rows (the thirteen texts in the order
// of the download table's fields, with the status, sizes and percentage read
// from them), the view `download_table` over it and the delegate that draws
// the "Percentage" column as a bar.

#include "engine/session_control.h"
#include "storage/record.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

#include <optional>
#include <vector>

class QSettings;

namespace zdm::gui {

// Column numbers of the download list.
namespace Column {
inline constexpr int file_name = 0;
inline constexpr int status = 1;
inline constexpr int size = 2;
inline constexpr int downloaded_size = 3;
inline constexpr int percent = 4;
inline constexpr int connections = 5;
inline constexpr int rate = 6;
inline constexpr int estimate_time_left = 7;
inline constexpr int gid = 8;
inline constexpr int link = 9;
inline constexpr int first_try_date = 10;
inline constexpr int last_try_date = 11;
inline constexpr int category = 12;
inline constexpr int count = 13;
}  // namespace Column

// One row as texts: thirteen texts in column order.
using DownloadRow = QStringList;

// A row of the model: its texts and the values read from them.
struct DownloadItem {
    DownloadRow texts;
    std::optional<DownloadStatus> status;  // no value for a word that is not a status
    int percent = -1;                      // -1 when the text is not a percentage
    std::optional<qint64> size;            // bytes of the "Size" text
    std::optional<qint64> downloaded;      // bytes of the "Downloaded" text
    // Why the download ended in "error", as its last status record said: the
    // status cell's tool tip and accessible description.
    QString error;
};

// The status a status word names, if any.
std::optional<DownloadStatus> statusFromText(const QString &text);

// Data roles beyond Qt's: the typed values of a row.
namespace Role {
inline constexpr int percent = Qt::UserRole + 1;  // int, -1 when unknown
inline constexpr int status = Qt::UserRole + 2;   // int of DownloadStatus, -1 when unknown
}  // namespace Role

class DownloadTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DownloadTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Replaces every row at once (rows padded or cut to thirteen texts).
    void setRows(std::vector<DownloadRow> rows);
    // Inserts a row at `position` (0 puts it on top).
    void insertRow(int position, DownloadRow row);
    void removeRowAt(int position);
    // Sets the texts of one row; columns it does not change emit nothing.
    void setRow(int position, DownloadRow row);
    // Writes status records (keyed by "gid") into their rows, columns 0 to 7
    // from "file_name" ... "estimate_time_left"; a missing or empty value
    // keeps the cell's text, and records without a row change nothing. One
    // dataChanged goes out per run of adjacent changed rows. A record's
    // "error" is kept for a row it leaves in "error". Returns the
    // number of rows that changed.
    int applyStatusRecords(const RecordList &records);

    QString text(int row, int column) const;
    const DownloadRow &row(int position) const { return rows_[static_cast<size_t>(position)].texts; }
    const DownloadItem &item(int position) const { return rows_[static_cast<size_t>(position)]; }
    // The first row from the top whose "Gid" column is `gid`, or -1.
    int rowOfGid(const QString &gid) const;
    // Re-reads the translated header texts.
    void retranslate();

private:
    static DownloadItem makeItem(DownloadRow row);
    // Sets column `column` of `item`; false when the text was already there.
    static bool setCell(DownloadItem &item, int column, const QString &text);
    void structureChanged() { index_dirty_ = true; }

    std::vector<DownloadItem> rows_;
    QStringList headers_;
    // gid -> row, rebuilt on the first look-up after rows were added,
    // removed or replaced.
    mutable QHash<QString, int> gid_index_;
    mutable bool index_dirty_ = true;
};

// Draws a "Percentage" text such as "45%" as a progress bar with the text.
class ProgressBarDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// Draws a left-to-right text ("1 MiB", "2 KiB/s", a date, a link) as one
// isolated left-to-right run, so that a right-to-left list does not turn
// "1 MiB" into "MiB 1". What the model holds is not changed.
class LeftToRightTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
};

class DownloadTableWidget : public QTableView {
    Q_OBJECT
public:
    explicit DownloadTableWidget(const QSettings &settings, QWidget *parent = nullptr);

    DownloadTableModel *downloadModel() const { return model_; }
    // Selected rows, top to bottom.
    QList<int> selectedRowNumbers() const;

private:
    DownloadTableModel *model_;
};

}  // namespace zdm::gui
