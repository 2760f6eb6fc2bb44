#pragma once
// The download list: a model of plain rows (one text per column, in the
// order of the download table's fields), the view `download_table` over it
// and the delegate that draws the "Percentage" column as a bar.

#include <QAbstractTableModel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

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

// One row: thirteen texts in column order.
using DownloadRow = QStringList;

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

    QString text(int row, int column) const;
    const DownloadRow &row(int position) const { return rows_[static_cast<size_t>(position)]; }
    // The row whose "Gid" column is `gid`, or -1.
    int rowOfGid(const QString &gid) const;
    // Re-reads the translated header texts.
    void retranslate();

private:
    static DownloadRow normalised(DownloadRow row);
    std::vector<DownloadRow> rows_;
    QStringList headers_;
};

// Draws a "Percentage" text such as "45%" as a progress bar with the text.
class ProgressBarDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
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
