// The download list's model: rows padded to thirteen columns, rows found by
// gid, and one dataChanged per row update covering just the changed columns.

#include "forms/download_table.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

using gui::DownloadRow;
using gui::DownloadTableModel;

DownloadRow row(const QString &gid, const QString &status = u"stopped"_s, const QString &percent = u"10%"_s)
{
    return {u"name-"_s + gid, status, u"1 MiB"_s, u"0 B"_s, percent, u"4"_s, u""_s, u""_s, gid,
            u"https://example.org/"_s + gid, u""_s, u""_s, u"Single Downloads"_s};
}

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
    EXPECT_EQ(model.text(7, 0), QString());
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    model.removeRowAt(0);
    EXPECT_EQ(model.rowOfGid(u"a"_s), 0);
    EXPECT_EQ(model.headerData(8, Qt::Horizontal).toString(), u"Gid"_s);
}

struct UpdateCase {
    const char *label;
    DownloadRow next;
    int signals_expected;
    int first_column;
    int last_column;
};

TEST(DownloadTableModel, AnUpdateSignalsOnlyTheChangedColumns)
{
    const UpdateCase cases[] = {
        {"same texts", row(u"g"_s), 0, -1, -1},
        {"status only", row(u"g"_s, u"downloading"_s), 1, 1, 1},
        {"status and percent", row(u"g"_s, u"complete"_s, u"100%"_s), 1, 1, 4},
    };
    for (const UpdateCase &c : cases) {
        SCOPED_TRACE(c.label);
        DownloadTableModel model;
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

}  // namespace
}  // namespace zdm::test
