// TempDB (the session tables) and PluginsDB (the hand-off between processes).

#include "storage/data_base.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

TEST(TempDBTest, SingleRowsAreAddedReactivatedAndPartlyUpdated)
{
    TempDB db;
    // A second call on tables that already exist must not fail.
    db.createTables();
    db.createTables();
    EXPECT_FALSE(db.returnGid(u"g1"_s));

    db.insertInSingleTable(u"g1"_s);
    // Never set: no value, which nobody can take for "wait".
    EXPECT_EQ(db.returnGid(u"g1"_s), (Record{{u"shutdown"_s, std::nullopt}, {u"status"_s, u"active"_s}}));

    db.updateSingleTable({{u"gid"_s, u"g1"_s}, {u"status"_s, u"deactive"_s}});
    // A field given as no value is left as it is in the row: status stays "deactive" while
    // shutdown changes.
    db.updateSingleTable({{u"gid"_s, u"g1"_s}, {u"shutdown"_s, u"wait"_s}, {u"status"_s, std::nullopt}});
    EXPECT_EQ(db.returnGid(u"g1"_s), (Record{{u"shutdown"_s, u"wait"_s}, {u"status"_s, u"deactive"_s}}));

    // Resuming in the same run: the insert fails, the update re-activates.
    try {
        // The single table allows one row per gid, so the second insert must fail with a
        // constraint violation.
        db.insertInSingleTable(u"g1"_s);
        FAIL() << "a second row for one gid was accepted";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.isConstraintViolation());
    }
    // The update re-activates the row and keeps the shutdown value set earlier.
    db.updateSingleTable({{u"gid"_s, u"g1"_s}, {u"status"_s, u"active"_s}});
    EXPECT_EQ(db.returnGid(u"g1"_s)->value(u"status"_s), u"active"_s);
    EXPECT_EQ(db.returnGid(u"g1"_s)->value(u"shutdown"_s), u"wait"_s);
}

TEST(TempDBTest, QueueRowsAndReset)
{
    TempDB db;
    db.createTables();
    // The quote in the name must survive the insert and the lookups below.
    db.insertInQueueTable(u"it's a queue"_s);
    EXPECT_THROW(db.insertInQueueTable(u"it's a queue"_s), DatabaseError);
    EXPECT_EQ(db.returnCategory(u"it's a queue"_s), (Record{{u"shutdown"_s, std::nullopt}}));
    db.updateQueueTable({{u"category"_s, u"it's a queue"_s}, {u"shutdown"_s, u"canceled"_s}});
    // As in the single table, no value leaves shutdown as "canceled".
    db.updateQueueTable({{u"category"_s, u"it's a queue"_s}, {u"shutdown"_s, std::nullopt}});
    EXPECT_EQ(db.returnCategory(u"it's a queue"_s), (Record{{u"shutdown"_s, u"canceled"_s}}));
    EXPECT_FALSE(db.returnCategory(u"other"_s));

    db.insertInSingleTable(u"g1"_s);
    // The reset clears the queue table and the single table alike.
    db.resetDataBase();
    EXPECT_FALSE(db.returnCategory(u"it's a queue"_s));
    EXPECT_FALSE(db.returnGid(u"g1"_s));

    // Each object has a database of its own.
    TempDB other;
    other.createTables();
    db.insertInSingleTable(u"g2"_s);
    EXPECT_FALSE(other.returnGid(u"g2"_s));
}

TEST(PluginsDBTest, LinksComeBackOnceInOrder)
{
    PluginsDB db(makeScratchDir(u"plugins"_s) + u"/plugins.db"_s);
    db.createTables();
    db.insertInPluginsTable({Record{{u"link"_s, u"http://127.0.0.1/a"_s}, {u"referer"_s, u"http://127.0.0.1/"_s},
                                    {u"header"_s, u"X-A: 1"_s}},
                             Record{{u"link"_s, u"http://127.0.0.1/b"_s}, {u"out"_s, u"b.bin"_s},
                                    {u"user_agent"_s, std::nullopt}}});
    const RecordList links = db.returnNewLinks();
    ASSERT_EQ(links.size(), 2);
    // Fields not given, and fields given as no value, come back as empty strings.
    EXPECT_EQ(links.at(0), (Record{{u"link"_s, u"http://127.0.0.1/a"_s}, {u"referer"_s, u"http://127.0.0.1/"_s},
                                   {u"load_cookies"_s, u""_s}, {u"user_agent"_s, u""_s}, {u"header"_s, u"X-A: 1"_s},
                                   {u"out"_s, u""_s}}));
    EXPECT_EQ(links.at(1).value(u"out"_s), u"b.bin"_s);
    // Links are handed out once: a second call finds nothing new.
    EXPECT_TRUE(db.returnNewLinks().isEmpty());

    // Old rows go, rows not yet taken stay.
    db.insertInPluginsTable({Record{{u"link"_s, u"http://127.0.0.1/c"_s}}});
    // Only rows already taken are deleted; link c has not been returned yet, so it stays.
    db.deleteOldLinks();
    const RecordList rest = db.returnNewLinks();
    ASSERT_EQ(rest.size(), 1);
    EXPECT_EQ(rest.at(0).value(u"link"_s), u"http://127.0.0.1/c"_s);
}

TEST(PluginsDBTest, EachInsertIsAHandOffOfItsOwnAndOldTablesAreOneHandOff)
{
    const QString path = makeScratchDir(u"plugins"_s) + u"/plugins.db"_s;
    {
        // A table as an older program wrote it, with a row not yet taken.
        SQLite::Database old(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The older table has a status column but none that marks hand-offs, so its rows must come
        // back as one group.
        old.exec("CREATE TABLE plugins_db_table(ID INTEGER PRIMARY KEY, link TEXT, referer TEXT, "
                 "load_cookies TEXT, user_agent TEXT, header TEXT, out TEXT, status TEXT)");
        old.exec("INSERT INTO plugins_db_table (link, status) VALUES ('http://127.0.0.1/old1', 'new'), "
                 "('http://127.0.0.1/old2', 'new')");
    }
    PluginsDB db(path);
    db.createTables();
    db.createTables();  // a second start finds the column there
    db.insertInPluginsTable({Record{{u"link"_s, u"http://127.0.0.1/a"_s}}});
    db.insertInPluginsTable({Record{{u"link"_s, u"http://127.0.0.1/b"_s}}, Record{{u"link"_s, u"http://127.0.0.1/c"_s}}});
    db.insertInPluginsTable({Record{{u"link"_s, u"http://127.0.0.1/d"_s}}});
    QList<QStringList> handoffs;
    // Each group holds the rows of one insert call, in order.
    for (const RecordList &handoff : db.returnNewHandOffs()) {
        handoffs.append(QStringList());
        for (const Record &record : handoff)
            handoffs.last() << text(record, u"link"_s);
    }
    EXPECT_EQ(handoffs, (QList<QStringList>{{u"http://127.0.0.1/old1"_s, u"http://127.0.0.1/old2"_s},
                                            {u"http://127.0.0.1/a"_s},
                                            {u"http://127.0.0.1/b"_s, u"http://127.0.0.1/c"_s},
                                            {u"http://127.0.0.1/d"_s}}));
    EXPECT_TRUE(db.returnNewHandOffs().isEmpty());

    // After the old rows are deleted, IDs are used again: a new hand-off
    // still stands apart from the one before it.
    db.deleteOldLinks();
    db.insertInPluginsTable({Record{{u"link"_s, u"http://127.0.0.1/e"_s}}});
    db.insertInPluginsTable({Record{{u"link"_s, u"http://127.0.0.1/f"_s}}});
    // Two separate groups, even though their IDs may repeat those of the deleted rows.
    EXPECT_EQ(db.returnNewHandOffs().size(), 2);
}

TEST(PluginsDBTest, DefaultFileAndMarkersAreInTheScratchFolder)
{
    // The scratch folder is a fixed subfolder of the config folder, and the markers and the
    // default plugins file all live in it.
    const QString scratch = QDir(determineConfigFolder()).filePath(u"zelvaronix_tmp"_s);
    EXPECT_EQ(scratchFolder(), scratch);
    EXPECT_EQ(pluginReadyMarkerPath(), scratch + u"/zelvaronix-plugin-ready"_s);
    EXPECT_EQ(showWindowMarkerPath(), scratch + u"/show-window"_s);
    PluginsDB db;
    db.createTables();
    EXPECT_TRUE(QFileInfo::exists(scratch + u"/plugins.db"_s));
}

TEST(PluginsDBTest, LinksFromAnotherProcessAreTakenExactlyOnceInOrder)
{
    constexpr int kLinks = 1000;
    const QString path = makeScratchDir(u"handoff"_s) + u"/plugins.db"_s;
    PluginsDB db(path);
    db.createTables();

    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The helper writes 1000 links in batches of 7: 142 full batches and a last one of 6.
    writer.start(QStringLiteral(ZDM_PLUGINS_WRITER), {path, QString::number(kLinks), u"7"_s});
    ASSERT_TRUE(writer.waitForStarted());

    QStringList taken;
    int calls_with_links = 0;
    bool finished = false;
    while (!finished) {
        finished = writer.waitForFinished(2);  // the writer may end between the checks
        const RecordList links = db.returnNewLinks();
        // Counts the reads that found links, to show the reading went on while the writer was
        // still running.
        calls_with_links += links.isEmpty() ? 0 : 1;
        for (const Record &link : links)
            taken << *link.value(u"link"_s);
    }
    ASSERT_EQ(writer.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(writer.exitCode(), 0);
    // Takes whatever is left once the writer is known to have ended normally.
    taken << [&] {
        QStringList last;
        for (const Record &link : db.returnNewLinks())
            last << *link.value(u"link"_s);
        return last;
    }();

    QStringList expected;
    for (int n = 0; n < kLinks; ++n)
        expected << u"http://127.0.0.1/link/"_s + QString::number(n);
    // Same order, each link once: no gaps and no duplicates across all the reads.
    EXPECT_EQ(taken, expected);
    // The reads really interleaved with the writes.
    EXPECT_GT(calls_with_links, 1);
}

}  // namespace
}  // namespace zdm::test
