// The download list's model: rows padded to thirteen columns, rows found by
// gid, typed values read from the texts, one dataChanged per row update
// covering just the changed columns, and one per run of adjacent rows for a
// poll's status records; the selection and the scroll position survive polls.

#include "forms/download_table.h"
#include "test_env.h"

#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

using gui::DownloadRow;
using gui::DownloadTableModel;

// Builds 13 texts with the gid in column 8 (header "Gid"), in the name and in the link. Status is
// in column 1, percent in column 4 and "1 MiB" is the size.
DownloadRow row(const QString &gid, const QString &status = u"stopped"_s, const QString &percent = u"10%"_s)
{
    return {u"name-"_s + gid, status, u"1 MiB"_s, u"0 B"_s, percent, u"4"_s, u""_s, u""_s, gid,
            u"https://example.org/"_s + gid, u""_s, u""_s, u"Single Downloads"_s};
}

// Checks that a one-text row is padded to Column::count and that insertRow at 0 shifts the rows.
// Also checks that unknown gids and out-of-range rows give -1 or an empty text, and that
// removeRowAt renumbers the gid lookup.
TEST(DownloadTableModel, RowsArePaddedAndFoundByGid)
{
    DownloadTableModel model;
    model.setRows({row(u"a"_s), {u"short"_s}});
    model.insertRow(0, row(u"c"_s));
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.row(2).size(), gui::Column::count);
    EXPECT_EQ(model.text(2, 0), u"short"_s);
    EXPECT_EQ(model.text(2, 12), QString());
    EXPECT_EQ(model.rowOfGid(u"c"_s), 0);
    EXPECT_EQ(model.rowOfGid(u"a"_s), 1);
    EXPECT_EQ(model.rowOfGid(u"missing"_s), -1);
    // Only 3 rows exist, so row 7 gives an empty string rather than failing.
    EXPECT_EQ(model.text(7, 0), QString());
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    model.removeRowAt(0);
    EXPECT_EQ(model.rowOfGid(u"a"_s), 0);
    EXPECT_EQ(model.headerData(8, Qt::Horizontal).toString(), u"Gid"_s);
}

// Expected number of dataChanged signals and their column span; -1 marks a span that is not
// checked when no signal is expected.
struct UpdateCase {
    const char *label;
    DownloadRow next;
    int signals_expected;
    int first_column;
    int last_column;
};

TEST(DownloadTableModel, AnUpdateSignalsOnlyTheChangedColumns)
{
    // With status (1) and percent (4) changed, one signal spans 1 to 4, taking in the unchanged
    // columns 2 and 3 between them.
    const UpdateCase cases[] = {
        {"same texts", row(u"g"_s), 0, -1, -1},
        {"status only", row(u"g"_s, u"downloading"_s), 1, 1, 1},
        {"status and percent", row(u"g"_s, u"complete"_s, u"100%"_s), 1, 1, 4},
    };
    for (const UpdateCase &c : cases) {
        SCOPED_TRACE(c.label);
        DownloadTableModel model;
        // A fresh model per case, built before the spy, so only setRow's signals are counted.
        model.setRows({row(u"x"_s), row(u"g"_s)});
        QSignalSpy spy(&model, &DownloadTableModel::dataChanged);
        model.setRow(1, c.next);
        ASSERT_EQ(spy.size(), c.signals_expected);
        EXPECT_EQ(model.row(1), c.next);
        if (c.signals_expected == 1) {
            const auto top_left = spy.at(0).at(0).value<QModelIndex>();
            const auto bottom_right = spy.at(0).at(1).value<QModelIndex>();
            EXPECT_EQ(top_left.row(), 1);
            EXPECT_EQ(bottom_right.row(), 1);
            EXPECT_EQ(top_left.column(), c.first_column);
            EXPECT_EQ(bottom_right.column(), c.last_column);
        }
    }
}

// The empty ETA and the size of nullopt test that blank and missing values leave their cells
// unchanged.
Record status(const QString &gid, const QString &percent, const QString &rate = u"1 MiB/s"_s)
{
    return Record{{u"gid"_s, gid}, {u"status"_s, u"downloading"_s}, {u"percent"_s, percent}, {u"rate"_s, rate},
                  {u"estimate_time_left"_s, QString()}, {u"size"_s, std::nullopt}};
}

// Gids "0", "1", … so each row number equals its gid's number.
std::vector<DownloadRow> rows(int count)
{
    std::vector<DownloadRow> result;
    for (int i = 0; i < count; ++i)
        result.push_back(row(QString::number(i)));
    return result;
}

// Gids 9, 4, 3 and 5 change, and "not-listed" is ignored, giving 4. Rows 3 to 5 are adjacent and
// make one signal; row 9 stands alone. Signals come in row order even though the poll lists 9
// first.
TEST(DownloadTableModel, OnePollSendsOneSignalPerRunOfAdjacentChangedRows)
{
    DownloadTableModel model;
    model.setRows(rows(12));
    QSignalSpy spy(&model, &DownloadTableModel::dataChanged);
    const RecordList poll = {status(u"9"_s, u"50%"_s), status(u"4"_s, u"20%"_s), status(u"3"_s, u"20%"_s),
                             status(u"5"_s, u"20%"_s), status(u"not-listed"_s, u"1%"_s)};
    EXPECT_EQ(model.applyStatusRecords(poll), 4);
    ASSERT_EQ(spy.size(), 2);
    const auto range = [&spy](int i) {
        const auto from = spy.at(i).at(0).value<QModelIndex>();
        const auto to = spy.at(i).at(1).value<QModelIndex>();
        return std::array{from.row(), to.row(), from.column(), to.column()};
    };
    EXPECT_EQ(range(0), (std::array{3, 5, gui::Column::status, gui::Column::rate}));
    EXPECT_EQ(range(1), (std::array{9, 9, gui::Column::status, gui::Column::rate}));

    // Empty and missing values keep the cell; an unchanged poll sends nothing.
    EXPECT_EQ(model.text(4, gui::Column::estimate_time_left), QString());
    EXPECT_EQ(model.text(4, gui::Column::size), u"1 MiB"_s);
    spy.clear();
    // The same poll again changes no text: 0 rows and no signal.
    EXPECT_EQ(model.applyStatusRecords(poll), 0);
    EXPECT_TRUE(spy.isEmpty());
}

// An error record shows "error" as the status and keeps the reason in that cell's tooltip and
// accessible description. A later downloading record with an empty error clears both with a single
// dataChanged.
TEST(DownloadTableModel, AnErrorRowTellsWhyInItsStatusCellUntilItRunsAgain)
{
    DownloadTableModel model;
    DownloadRow row(gui::Column::count);
    row[gui::Column::gid] = QStringLiteral("g1");
    row[gui::Column::status] = QStringLiteral("downloading");
    model.setRows({row});
    const QModelIndex status = model.index(0, gui::Column::status);
    const QString why = QStringLiteral("Error: checksum mismatch: expected aa, got bb");
    model.applyStatusRecords({Record{{QStringLiteral("gid"), QStringLiteral("g1")},
                                     {QStringLiteral("status"), QStringLiteral("error")},
                                     {QStringLiteral("error"), why}}});
    EXPECT_EQ(model.data(status, Qt::DisplayRole).toString(), QStringLiteral("error"));
    EXPECT_EQ(model.data(status, Qt::ToolTipRole).toString(), why);
    EXPECT_EQ(model.data(status, Qt::AccessibleDescriptionRole).toString(), why);
    // Other cells keep their own tips.
    EXPECT_EQ(model.data(model.index(0, gui::Column::gid), Qt::ToolTipRole).toString(), QStringLiteral("g1"));
    // Running again, the row forgets it.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.applyStatusRecords({Record{{QStringLiteral("gid"), QStringLiteral("g1")},
                                     {QStringLiteral("status"), QStringLiteral("downloading")},
                                     {QStringLiteral("error"), QString()}}});
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model.data(status, Qt::ToolTipRole).toString(), QStringLiteral("downloading"));
    EXPECT_FALSE(model.data(status, Qt::AccessibleDescriptionRole).isValid());
}

// Checks the parsed values: "45%" → 45, "1 MiB" → 1048576, "0 B" → 0. An unknown status gives no
// value, and "***" gives percent -1.
TEST(DownloadTableModel, RowsKeepTypedValuesOfTheirTexts)
{
    DownloadTableModel model;
    model.setRows({row(u"a"_s, u"paused"_s, u"45%"_s), row(u"b"_s, u"odd"_s, u"***"_s)});
    EXPECT_EQ(model.item(0).status, DownloadStatus::Paused);
    EXPECT_EQ(model.item(0).percent, 45);
    EXPECT_EQ(model.item(0).size, qint64(1048576));
    EXPECT_EQ(model.item(0).downloaded, qint64(0));
    EXPECT_FALSE(model.item(1).status.has_value());
    EXPECT_EQ(model.item(1).percent, -1);
    EXPECT_EQ(model.data(model.index(0, gui::Column::percent), gui::Role::percent).toInt(), 45);

    Record update = status(u"b"_s, u"80%"_s);
    update[u"status"_s] = u"complete"_s;
    update[u"size"_s] = u"2 GiB"_s;
    model.applyStatusRecords({update});
    EXPECT_EQ(model.item(1).status, DownloadStatus::Complete);
    EXPECT_EQ(model.item(1).percent, 80);
    // "2 GiB" is 2147483648, above the int range, hence the qint64 product.
    EXPECT_EQ(model.item(1).size, qint64(2) * 1073741824);
    // A row whose gid changes is found by its new gid.
    DownloadRow renamed = model.row(0);
    renamed[gui::Column::gid] = u"z"_s;
    model.setRow(0, renamed);
    EXPECT_EQ(model.rowOfGid(u"z"_s), 0);
    EXPECT_EQ(model.rowOfGid(u"a"_s), -1);
}

// 300 rows, with row 120 selected and centred. A hundred polls each rewrite rows 100 to 139, yet
// the selection, the current row and the scroll bar value must not move.
TEST(DownloadTableModel, SelectionAndScrollPositionSurviveAHundredPolls)
{
    QSettings settings;
    gui::DownloadTableWidget view(settings);
    view.resize(600, 200);
    view.downloadModel()->setRows(rows(300));
    view.show();
    view.selectRow(120);
    view.scrollTo(view.model()->index(120, 0), QAbstractItemView::PositionAtCenter);
    const int scrolled = view.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    for (int poll = 0; poll < 100; ++poll) {
        RecordList records;
        for (int i = 100; i < 140; ++i)
            records << status(QString::number(i), QString::number(poll % 100) + u'%');
        view.downloadModel()->applyStatusRecords(records);
    }
    EXPECT_EQ(view.selectedRowNumbers(), QList<int>{120});
    EXPECT_EQ(view.currentIndex().row(), 120);
    EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);
    // The last poll is number 99, so row 120 ends at "99%".
    EXPECT_EQ(view.downloadModel()->text(120, gui::Column::percent), u"99%"_s);
}

}  // namespace
}  // namespace zdm::test

namespace zdm::test {
namespace {

// In a right-to-left list, sizes, speeds, dates and links are drawn as one
// left-to-right run ("1 MiB", never "MiB 1"); names keep the list's direction,
// and a left-to-right list draws every text as it is.
TEST(DownloadTableWidget, RightToLeftListsKeepNumbersAndUnitsInOrder)
{
    // A settings file of its own in a scratch folder, so ui_direction is read from there for each
    // view.
    const QString file = makeScratchDir(u"direction"_s) + u"/settings.ini"_s;
    for (const bool right_to_left : {true, false}) {
        SCOPED_TRACE(right_to_left ? "rtl" : "ltr");
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(u"ui_direction"_s, right_to_left ? u"rtl"_s : u"ltr"_s);
        gui::DownloadTableWidget view(settings);
        view.downloadModel()->setRows({row(u"g"_s)});
        const auto shown = [&](int column) {
            // The delegate's displayText is what the list draws, unlike the model text checked
            // below.
            auto *delegate = qobject_cast<QStyledItemDelegate *>(view.itemDelegateForIndex(view.model()->index(0, column)));
            return delegate->displayText(view.model()->index(0, column).data(), QLocale());
        };
        // U+2066 (left-to-right isolate) and U+2069 (pop directional isolate) wrap the size only
        // in a right-to-left list.
        const QString isolated = QChar(0x2066) + u"1 MiB"_s + QChar(0x2069);
        EXPECT_EQ(shown(gui::Column::size), right_to_left ? isolated : u"1 MiB"_s);
        EXPECT_EQ(shown(gui::Column::file_name), u"name-g"_s);
        // The model's texts, which the accessibility tree reads, stay plain.
        EXPECT_EQ(view.downloadModel()->text(0, gui::Column::size), u"1 MiB"_s);
    }
}

}  // namespace
}  // namespace zdm::test
