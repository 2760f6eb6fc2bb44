#pragma once
// The properties dialog: changes the stored request record of a download in
// the list (or of both downloads of a video-and-audio job) and moves it to
// another category. OK writes what changed straight into the database.

#include "dialogs/link_options_window.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace zdm::gui {

// Receives the edited request record of the download, its gid, its category
// and the job record (no value for a plain download).
using PropertiesCallback = std::function<void(const Record &add_link_dictionary, const QString &gid,
                                              const QString &category, const std::optional<Record> &video_finder_dictionary)>;

class PropertiesWindow : public LinkOptionsWindow {
    Q_OBJECT
public:
    // `video_finder_dictionary` only for a video-and-audio job; `gid` is then
    // its video gid. Throws std::invalid_argument when a download has no
    // stored request record or row.
    PropertiesWindow(SessionHost &parent, PropertiesCallback callback, const QString &gid, QSettings &settings,
                     const std::optional<Record> &video_finder_dictionary = std::nullopt,
                     QWidget *widget_parent = nullptr);

    void linkLineChanged();
    void changeFolder();
    void okButtonPressed();

private:
    // The stored records of one download: its request record, an untouched
    // copy of it and its download-table row.
    struct Stored {
        QString gid;
        Record add_link_dictionary;
        Record add_link_dictionary_backup;
        Record download_table_dict;
    };
    Stored readStored(const QString &gid);
    void fillFields();
    void moveToCategory(const QString &category);
    // Writes the request record when it changed, and a changed link into
    // the download-table row too. True when the record was written.
    bool writeWhenChanged(Stored &stored, const Record &fields);
    // Stores the user's digest ("sha-256:hex"; empty forgets it) when it
    // differs from what the dialog opened with.
    bool writeChecksum(const QString &value);

    PropertiesCallback callback_;
    std::optional<Record> video_finder_dictionary_;
    Stored first_;
    std::optional<Stored> second_;
    QString stored_checksum_;
    QString current_category_;
    QLabel *link_label_2 = nullptr;
    QLineEdit *link_lineEdit_2 = nullptr;
};

}  // namespace zdm::gui
