/*
 * Builds the after-download dialog top to bottom in a single vertical layout: a heading, the file
 * name, size and checksum labels, the link and save-as line edits, a right-aligned button row, and
 * the check box last. Labels get a bold caption as their text and a plain accessible name; the
 * line edits start empty. The widgets are public members, so code outside the form can reach them
 * directly.
 */
#include "forms/after_download_ui.h"

#include "forms/form_builders.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace zdm::gui {

namespace {

// Makes a named line edit with the given accessible name and appends it to layout, below whatever
// was added before.
QLineEdit *addLine(QWidget *parent, QVBoxLayout *layout, const char *name, const QString &accessible_name)
{
    auto *line = new QLineEdit(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setAccessibleName(accessible_name);
    layout->addWidget(line);
    return line;
}

}  // namespace

using form::addButton;
using form::addLabel;

AfterDownloadWindow_Ui::AfterDownloadWindow_Ui(QSettings &settings, QWidget *parent)
    : QWidget(parent), settings_(settings)
{
    setObjectName(QStringLiteral("AfterDownloadWindow_Ui"));
    applyLocale(*this, settings_);
    setWindowTitle(after_download_ui_tr::tr("Zelvaronix Download Manager"));
    setWindowIcon(windowIcon());

    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setContentsMargins(21, 21, 21, 21);
    complete_label =
        addLabel(this, verticalLayout, "complete_label", after_download_ui_tr::tr("<b>Download Completed!</b>"),
                 after_download_ui_tr::tr("Download Completed!"));
    // The caption's HTML is bold, but the accessible name is given plain, so assistive tools get
    // no markup.
    file_name_label = addLabel(this, verticalLayout, "file_name_label", after_download_ui_tr::tr("<b>File name</b>: "),
                               after_download_ui_tr::tr("File name"));
    size_label = addLabel(this, verticalLayout, "size_label", after_download_ui_tr::tr("<b>Size</b>: "),
                          after_download_ui_tr::tr("Size"));
    // The checksum label starts with no text, only its accessible name.
    checksum_label = addLabel(this, verticalLayout, "checksum_label", QString(), after_download_ui_tr::tr("Checksum"));
    link_label = addLabel(this, verticalLayout, "link_label", after_download_ui_tr::tr("<b>Link</b>: "),
                          after_download_ui_tr::tr("Link"));
    link_lineEdit = addLine(this, verticalLayout, "link_lineEdit", after_download_ui_tr::tr("Link"));
    save_as_label = addLabel(this, verticalLayout, "save_as_label", after_download_ui_tr::tr("<b>Save as</b>: "),
                             after_download_ui_tr::tr("Save as"));
    save_as_lineEdit = addLine(this, verticalLayout, "save_as_lineEdit", after_download_ui_tr::tr("Save as"));

    // The icon prefix is read once for the three buttons.
    const QString prefix = iconPrefix(settings_);
    auto *row = new QHBoxLayout();
    row->setContentsMargins(10, 10, 10, 10);
    // The stretch right-aligns the buttons.
    row->addStretch(1);
    open_pushButtun = addButton(this, row, "open_pushButtun", after_download_ui_tr::tr("  Open File  "), prefix,
                                QStringLiteral("file"));
    open_folder_pushButtun =
        addButton(this, row, "open_folder_pushButtun", after_download_ui_tr::tr("Open Download Folder"), prefix,
                  QStringLiteral("folder"));
    ok_pushButton =
        addButton(this, row, "ok_pushButton", after_download_ui_tr::tr("   OK   "), prefix, QStringLiteral("ok"));
    verticalLayout->addLayout(row);

    // Added after the button row, so it sits at the bottom; its accessible name is its untrimmed
    // text.
    dont_show_checkBox = new QCheckBox(after_download_ui_tr::tr("Don't show this message again."), this);
    dont_show_checkBox->setObjectName(QStringLiteral("dont_show_checkBox"));
    dont_show_checkBox->setAccessibleName(dont_show_checkBox->text());
    verticalLayout->addWidget(dont_show_checkBox);
}

}  // namespace zdm::gui
