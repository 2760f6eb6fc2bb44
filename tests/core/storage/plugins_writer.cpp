// Test helper: another process handing links over.
//   zdm_plugins_writer <plugins.db> <count> <batch size>
// Inserts links "http://127.0.0.1/link/<n>" for n = 0 .. count-1 in batches,
// pausing briefly between batches.

#include "storage/data_base.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    // Exit code 2 for wrong arguments, 1 if the database throws, 0 when every batch was written.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <plugins.db> <count> <batch size>\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int count = std::atoi(argv[2]);
    const int batch = std::atoi(argv[3]);
    try {
        zdm::PluginsDB db(path);
        db.createTables();
        // One insert call per batch: for example, count 10 with batch 7 writes n = 0..6 and then
        // 7..9. A count of 0 writes nothing.
        for (int first = 0; first < count; first += batch) {
            zdm::RecordList links;
            for (int n = first; n < first + batch && n < count; ++n)
                links << zdm::Record{{u"link"_s, u"http://127.0.0.1/link/"_s + QString::number(n)},
                                     {u"out"_s, QString::number(n)}};
            db.insertInPluginsTable(links);
            // The pause gives the reading process a chance to take rows between batches.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        db.closeConnections();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
