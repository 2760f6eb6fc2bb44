/*
 * Keeps the download list as a vector of rows, each holding its thirteen column texts plus the
 * status, percentage and byte sizes parsed from them, and serves them to views through Qt's
 * table-model interface. Rows arrive whole (setRows, insertRow, setRow) or as status records
 * matched to rows by gid (applyStatusRecords). Every cell write goes through setCell, so the
 * parsed values never lag behind the texts and unchanged cells raise no signal. Structural changes
 * mark the gid-to-row map stale, and rowOfGid rebuilds it lazily. The view picks the delegates: a
 * bar for the percentage column and, in right-to-left layouts, isolated left-to-right runs for
 * numbers, dates and links.
 */
#include "forms/download_table.h"

#include "resources/resources.h"
#include "resources/translation_contexts.h"
#include "support/useful_tools.h"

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

// Header labels in column order; the list must stay thirteen long and line up with Column, since
// headerData indexes it by section. "Gid" is the one label not passed through translation.
QStringList headerTexts()
{
    return {mainwindow_ui_tr::tr("File Name"),
            mainwindow_ui_tr::tr("Status"),
            mainwindow_ui_tr::tr("Size"),
            mainwindow_ui_tr::tr("Downloaded"),
            mainwindow_ui_tr::tr("Percentage"),
            mainwindow_ui_tr::tr("Connections"),
            mainwindow_ui_tr::tr("Transfer Rate"),
            mainwindow_ui_tr::tr("Estimated Time Left"),
            u"Gid"_s,
            mainwindow_ui_tr::tr("Link"),
            mainwindow_ui_tr::tr("First Try Date"),
            mainwindow_ui_tr::tr("Last Try Date"),
            mainwindow_ui_tr::tr("Category")};
}

}  // namespace

// Headers are translated once here; retranslate repeats this after a language change.
DownloadTableModel::DownloadTableModel(QObject *parent) : QAbstractTableModel(parent), headers_(headerTexts()) {}

int DownloadTableModel::rowCount(const QModelIndex &parent) const
{
    // A table model has no child rows, so any valid parent yields zero.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DownloadTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : Column::count; }

QVariant DownloadTableModel::data(const QModelIndex &index, int role) const
{
    // Invalid indexes and rows past the end return an empty QVariant before rows_ is touched.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QString &error = rows_[static_cast<size_t>(index.row())].error;
    // A stored error overrides only the status cell's tool tip and accessible description; the
    // display role and other columns fall through to the texts below. Example: a row in "error"
    // with error "timeout" shows "error" in the cell and "timeout" on hover.
    if (index.column() == Column::status && !error.isEmpty() &&
        (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole))
        return error;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // Every cell of every column is centred.
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Role::percent:
        return rows_[static_cast<size_t>(index.row())].percent;
    case Role::status: {
        const auto status = rows_[static_cast<size_t>(index.row())].status;
        // The status goes out as the enum's integer value, with -1 for a word statusFromText did
        // not recognise.
        return status ? static_cast<int>(*status) : -1;
    }
    default:
        return {};
    }
}

QVariant DownloadTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= Column::count)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return headers_.at(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

std::optional<DownloadStatus> statusFromText(const QString &text)
{
    // Built once on first call. Matching is exact and case-sensitive: "paused" maps to Paused, but
    // "Paused" or " paused" gives no value.
    static const QHash<QString, DownloadStatus> words = {
        {u"waiting"_s, DownloadStatus::Waiting},   {u"scheduled"_s, DownloadStatus::Scheduled},
        {u"downloading"_s, DownloadStatus::Downloading}, {u"paused"_s, DownloadStatus::Paused},
        {u"stopped"_s, DownloadStatus::Stopped},   {u"complete"_s, DownloadStatus::Complete},
        {u"error"_s, DownloadStatus::Error}};
    const auto it = words.constFind(text);
    return it == words.cend() ? std::nullopt : std::optional(*it);
}

namespace {

// Reads a percentage text: "45%" gives 45, " 45 %" also 45 after trimming, "150%" clamps to 100
// and "-5%" to 0; a text without a trailing '%' or with no number before it gives -1, which the
// delegate paints as plain text.
int percentOf(const QString &text)
{
    if (!text.endsWith(u'%'))
        return -1;
    bool ok = false;
    const int value = QStringView(text).chopped(1).trimmed().toInt(&ok);
    return ok ? std::clamp(value, 0, 100) : -1;
}

}  // namespace

DownloadItem DownloadTableModel::makeItem(DownloadRow row)
{
    // Pads a short row with empty strings, or cuts a long one, to exactly Column::count texts, so
    // every later at(column) stays in range.
    row.resize(Column::count);
    DownloadItem item;
    item.status = statusFromText(row.at(Column::status));
    item.percent = percentOf(row.at(Column::percent));
    item.size = convertToByte(row.at(Column::size));
    item.downloaded = convertToByte(row.at(Column::downloaded_size));
    item.texts = std::move(row);
    return item;
}

bool DownloadTableModel::setCell(DownloadItem &item, int column, const QString &text)
{
    // Unchanged text returns false before anything is touched, which lets callers skip dataChanged
    // for cells that did not change.
    if (item.texts.at(column) == text)
        return false;
    item.texts[column] = text;
    // Only the four parsed columns need their typed value refreshed; the other columns are text
    // alone.
    switch (column) {
    case Column::status:
        item.status = statusFromText(text);
        break;
    case Column::percent:
        item.percent = percentOf(text);
        break;
    case Column::size:
        item.size = convertToByte(text);
        break;
    case Column::downloaded_size:
        item.downloaded = convertToByte(text);
        break;
    default:
        break;
    }
    return true;
}

void DownloadTableModel::setRows(std::vector<DownloadRow> rows)
{
    // A full reset: views drop all indexes, and the gid index is marked stale before
    // endResetModel, so any look-up from then on sees the new rows.
    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    for (DownloadRow &row : rows)
        rows_.push_back(makeItem(std::move(row)));
    structureChanged();
    endResetModel();
}

void DownloadTableModel::insertRow(int position, DownloadRow row)
{
    // Out-of-range positions are clamped, not rejected: -3 inserts at the top, and a position past
    // the end appends.
    position = std::clamp(position, 0, rowCount());
    beginInsertRows(QModelIndex(), position, position);
    rows_.insert(rows_.begin() + position, makeItem(std::move(row)));
    structureChanged();
    endInsertRows();
}

void DownloadTableModel::removeRowAt(int position)
{
    // Out-of-range positions are ignored silently.
    if (position < 0 || position >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), position, position);
    rows_.erase(rows_.begin() + position);
    structureChanged();
    endRemoveRows();
}

void DownloadTableModel::setRow(int position, DownloadRow row)
{
    if (position < 0 || position >= rowCount())
        return;
    // Normalised to thirteen texts as in makeItem, so a short row blanks the cells it lacks.
    row.resize(Column::count);
    DownloadItem &current = rows_[static_cast<size_t>(position)];
    int first = -1;
    int last = -1;
    // first and last track the span of changed columns; changes in columns 1 and 4 give one
    // dataChanged over 1 to 4, repainting 2 and 3 as well.
    for (int column = 0; column < Column::count; ++column) {
        if (setCell(current, column, row.at(column))) {
            first = first < 0 ? column : first;
            last = column;
        }
    }
    // The gid index is marked stale whenever the changed span covers the Gid column, even when
    // only columns on either side changed, such as 2 and 10.
    if (first <= Column::gid && last >= Column::gid)
        structureChanged();
    if (first >= 0)
        Q_EMIT dataChanged(index(position, first), index(position, last), {Qt::DisplayRole});
}

int DownloadTableModel::applyStatusRecords(const RecordList &records)
{
    // Built once: the first eight field names, so the loop below writes only columns 0 to 7 and
    // never the Gid column, which is why no structureChanged is needed here.
    static const QStringList fields = [] {
        QStringList names = downloadTableFields();
        return names.mid(0, Column::estimate_time_left + 1);
    }();
    // Changed rows, with the span of columns that changed in each.
    std::vector<std::pair<int, std::pair<int, int>>> changed;
    for (const Record &record : records) {
        // Records whose gid matches no row are skipped.
        const int position = rowOfGid(zdm::text(record, u"gid"_s));
        if (position < 0)
            continue;
        DownloadItem &item = rows_[static_cast<size_t>(position)];
        int first = -1;
        int last = -1;
        for (int column = 0; column < fields.size(); ++column) {
            const Value value = field(record, fields.at(column));
            // A field the record lacks leaves its cell as it was.
            if (value && setCell(item, column, *value)) {
                first = first < 0 ? column : first;
                last = column;
            }
        }
        // Error bookkeeping runs only for records carrying a status: a row now in Error keeps the
        // record's "error" text, any other row has its old error cleared. A change widens the span
        // to include the status column so its tool tip repaints.
        if (field(record, u"status"_s)) {
            const QString error =
                item.status == DownloadStatus::Error ? zdm::text(record, u"error"_s) : QString();
            if (error != item.error) {
                item.error = error;
                first = first < 0 ? Column::status : std::min(first, Column::status);
                last = std::max(last, Column::status);
            }
        }
        if (first >= 0)
            changed.push_back({position, {first, last}});
    }
    if (changed.empty())
        return 0;
    // Sorting by row, then by span, brings duplicate and adjacent rows together for merging.
    std::sort(changed.begin(), changed.end());
    int rows_changed = 0;
    // Merges runs of consecutive rows into one dataChanged over the union of their column spans.
    // Example: row 3 cols 1-4, row 4 cols 6-7 and row 7 col 1 give rows 3-4 by cols 1-7, then row
    // 7 by col 1.
    for (size_t i = 0; i < changed.size();) {
        const int run_first = changed[i].first;
        int run_last = run_first;
        int first_column = changed[i].second.first;
        int last_column = changed[i].second.second;
        size_t j = i + 1;
        // The <= run_last + 1 test also absorbs a row repeated by two records with the same gid.
        for (; j < changed.size() && changed[j].first <= run_last + 1; ++j) {
            run_last = changed[j].first;
            first_column = std::min(first_column, changed[j].second.first);
            last_column = std::max(last_column, changed[j].second.second);
        }
        Q_EMIT dataChanged(index(run_first, first_column), index(run_last, last_column),
                           {Qt::DisplayRole, Qt::ToolTipRole, Role::percent, Role::status});
        i = j;
    }
    // Counts distinct rows, so a row hit by two records counts once.
    for (size_t i = 0; i < changed.size(); ++i) {
        if (i == 0 || changed[i].first != changed[i - 1].first)
            ++rows_changed;
    }
    return rows_changed;
}

QString DownloadTableModel::text(int row, int column) const
{
    // Out-of-range cells read as an empty string instead of failing at().
    if (row < 0 || row >= rowCount() || column < 0 || column >= Column::count)
        return {};
    return rows_[static_cast<size_t>(row)].texts.at(column);
}

int DownloadTableModel::rowOfGid(const QString &gid) const
{
    // Rebuilt only when a structural change, or a setRow span covering Gid, has marked the map
    // stale since the last look-up.
    if (index_dirty_) {
        gid_index_.clear();
        gid_index_.reserve(static_cast<qsizetype>(rows_.size()));
        // From the bottom up, so that the first match from the top wins.
        for (size_t i = rows_.size(); i-- > 0;)
            gid_index_.insert(rows_[i].texts.at(Column::gid), static_cast<int>(i));
        index_dirty_ = false;
    }
    // Unknown gids, including any look-up on an empty table, give -1.
    return gid_index_.value(gid, -1);
}

void DownloadTableModel::retranslate()
{
    headers_ = headerTexts();
    // Tells views that every header section changed, so they re-read the new texts.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, Column::count - 1);
}

void ProgressBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Cells whose percentage did not parse (-1) are painted by the default delegate as plain text.
    const int percent = index.data(Role::percent).toInt();
    if (percent < 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data().toString();
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    // Background, selection and focus are drawn first with the text removed, so the bar's own text
    // is the only text in the cell.
    item.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QStyleOptionProgressBar bar;
    // The bar is inset 4 px left and right and 3 px top and bottom within the cell.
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
        // A lightness above 0.6 counts as a light surface.
        return surface.lightnessF() > 0.6 ? QColor(0x20, 0x20, 0x20) : QColor(0xf0, 0xf0, 0xf0);
    };
    const QColor on_fill = readableOn(bar.palette.color(QPalette::Highlight));
    const QColor on_track = readableOn(bar.palette.color(QPalette::Base));
    // Filled width in pixels, rounded down: a 200 px bar at 45% gives 90 px.
    const int filled_width = bar.rect.width() * bar.progress / 100;
    QRect filled = bar.rect;
    filled.setWidth(filled_width);
    // In right-to-left layouts the bar fills from the right, so the filled rectangle is anchored
    // to the right edge.
    if (bar.direction == Qt::RightToLeft)
        filled.moveRight(bar.rect.right());
    // The text is drawn twice under complementary clips, once over the unfilled track in the track
    // colour and once over the fill in the fill colour, so a "45%" crossing the fill's edge
    // changes colour partway; save and restore keep the clip and pen from leaking into later
    // cells.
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

QString LeftToRightTextDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    // Empty cells stay empty instead of receiving two invisible isolate marks.
    const QString text = QStyledItemDelegate::displayText(value, locale);
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
    return text.isEmpty() ? text : QChar(0x2066) + text + QChar(0x2069);
}

DownloadTableWidget::DownloadTableWidget(const QSettings &settings, QWidget *parent)
    : QTableView(parent), model_(new DownloadTableModel(this))
{
    // The direction from the settings is set before the delegates are chosen, because the check
    // below reads it.
    setLayoutDirection(uiDirection(settings));
    setModel(model_);
    // The percentage column always uses the bar delegate, in either direction.
    setItemDelegateForColumn(Column::percent, new ProgressBarDelegate(this));
    if (layoutDirection() == Qt::RightToLeft) {
        // One delegate instance, owned by the view, serves all eight left-to-right columns; file
        // name, status, gid and category keep the default delegate.
        auto *left_to_right = new LeftToRightTextDelegate(this);
        for (const int column : {Column::size, Column::downloaded_size, Column::connections, Column::rate,
                                 Column::estimate_time_left, Column::link, Column::first_try_date,
                                 Column::last_try_date})
            setItemDelegateForColumn(column, left_to_right);
    }
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view is read-only: cells are never edited in place.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    // Right-clicks emit customContextMenuRequested instead of showing a built-in menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->hide();
    verticalHeader()->setAccessibleName(QCoreApplication::translate("mainwindow_ui_tr", "Rows"));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is fixed at the font's line height plus 12 px, so rows do not resize with their
    // content.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 12);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column takes any leftover width.
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setAccessibleName(QCoreApplication::translate("mainwindow_ui_tr", "Columns"));
}

QList<int> DownloadTableWidget::selectedRowNumbers() const
{
    QList<int> rows;
    // Guarded for the case where no selection model exists, which yields an empty list.
    if (!selectionModel())
        return rows;
    // selectedRows gives one index per fully selected row, in selection order rather than row
    // order, hence the sort.
    const QModelIndexList selected = selectionModel()->selectedRows();
    for (const QModelIndex &index : selected)
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace zdm::gui
