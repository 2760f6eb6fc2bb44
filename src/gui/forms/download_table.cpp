#include "forms/download_table.h"

#include "resources/resources.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

QStringList headerTexts()
{
    auto tr = [](const char *text) { return QCoreApplication::translate("mainwindow_ui_tr", text); };
    return {tr("File Name"),  tr("Status"), tr("Size"),           tr("Downloaded"),    tr("Percentage"),
            tr("Connections"), tr("Transfer Rate"), tr("Estimated Time Left"), u"Gid"_s, tr("Link"),
            tr("First Try Date"), tr("Last Try Date"), tr("Category")};
}

}  // namespace

DownloadTableModel::DownloadTableModel(QObject *parent) : QAbstractTableModel(parent), headers_(headerTexts()) {}

int DownloadTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DownloadTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : Column::count; }

QVariant DownloadTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

QVariant DownloadTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= Column::count)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return headers_.at(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

DownloadRow DownloadTableModel::normalised(DownloadRow row)
{
    row.resize(Column::count);
    return row;
}

void DownloadTableModel::setRows(std::vector<DownloadRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    for (DownloadRow &row : rows_)
        row = normalised(std::move(row));
    endResetModel();
}

void DownloadTableModel::insertRow(int position, DownloadRow row)
{
    position = std::clamp(position, 0, rowCount());
    beginInsertRows(QModelIndex(), position, position);
    rows_.insert(rows_.begin() + position, normalised(std::move(row)));
    endInsertRows();
}

void DownloadTableModel::removeRowAt(int position)
{
    if (position < 0 || position >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), position, position);
    rows_.erase(rows_.begin() + position);
    endRemoveRows();
}

void DownloadTableModel::setRow(int position, DownloadRow row)
{
    if (position < 0 || position >= rowCount())
        return;
    row = normalised(std::move(row));
    DownloadRow &current = rows_[static_cast<size_t>(position)];
    int first = -1;
    int last = -1;
    for (int column = 0; column < Column::count; ++column) {
        if (current.at(column) != row.at(column)) {
            first = first < 0 ? column : first;
            last = column;
        }
    }
    current = std::move(row);
    if (first >= 0)
        Q_EMIT dataChanged(index(position, first), index(position, last), {Qt::DisplayRole});
}

QString DownloadTableModel::text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= Column::count)
        return {};
    return rows_[static_cast<size_t>(row)].at(column);
}

int DownloadTableModel::rowOfGid(const QString &gid) const
{
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].at(Column::gid) == gid)
            return static_cast<int>(i);
    }
    return -1;
}

void DownloadTableModel::retranslate()
{
    headers_ = headerTexts();
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, Column::count - 1);
}

void ProgressBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString text = index.data().toString();
    bool ok = false;
    const int percent = QString(text).remove(u'%').trimmed().toInt(&ok);
    if (!ok) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    item.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QStyleOptionProgressBar bar;
    bar.rect = option.rect.adjusted(4, 3, -4, -3);
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = std::clamp(percent, 0, 100);
    bar.textVisible = false;
    bar.state = option.state | QStyle::State_Horizontal;
    bar.direction = option.direction;
    bar.palette = option.palette;
    bar.fontMetrics = option.fontMetrics;
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, widget);

    // The percentage, readable where it lies over the filled part as well as
    // beside it, in a selected row too: dark text on a light surface (such as
    // the dark scheme's light blue fill), light text on a dark one.
    const auto readableOn = [](const QColor &surface) {
        return surface.lightnessF() > 0.6 ? QColor(0x20, 0x20, 0x20) : QColor(0xf0, 0xf0, 0xf0);
    };
    const QColor on_fill = readableOn(bar.palette.color(QPalette::Highlight));
    const QColor on_track = readableOn(bar.palette.color(QPalette::Base));
    const int filled_width = bar.rect.width() * bar.progress / 100;
    QRect filled = bar.rect;
    filled.setWidth(filled_width);
    if (bar.direction == Qt::RightToLeft)
        filled.moveRight(bar.rect.right());
    painter->save();
    painter->setFont(option.font);
    painter->setClipRegion(QRegion(bar.rect).subtracted(QRegion(filled)));
    painter->setPen(on_track);
    painter->drawText(bar.rect, Qt::AlignCenter, text);
    painter->setClipRect(filled);
    painter->setPen(on_fill);
    painter->drawText(bar.rect, Qt::AlignCenter, text);
    painter->restore();
}

DownloadTableWidget::DownloadTableWidget(const QSettings &settings, QWidget *parent)
    : QTableView(parent), model_(new DownloadTableModel(this))
{
    setLayoutDirection(uiDirection(settings));
    setModel(model_);
    setItemDelegateForColumn(Column::percent, new ProgressBarDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->hide();
    verticalHeader()->setAccessibleName(QCoreApplication::translate("mainwindow_ui_tr", "Rows"));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 12);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setAccessibleName(QCoreApplication::translate("mainwindow_ui_tr", "Columns"));
}

QList<int> DownloadTableWidget::selectedRowNumbers() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    const QModelIndexList selected = selectionModel()->selectedRows();
    for (const QModelIndex &index : selected)
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace zdm::gui
