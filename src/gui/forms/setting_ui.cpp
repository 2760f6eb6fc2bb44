// The preferences form's widgets, tab by tab.

#include "forms/setting_ui.h"

#include "forms/form_widgets.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QFontComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

using form::named;

// Builds one page of the tab widget. The page is parented to `tabs` and appended as the last tab,
// so pages appear in call order. `title` is untranslated source text and is translated here in the
// setting_ui_tr context.
QWidget *addTab(QTabWidget *tabs, const char *name, const char *title)
{
    auto *tab = named(new QWidget(tabs), name);
    tabs->addTab(tab, setting_ui_tr::tr(title));
    return tab;
}

// Adds a check box to `layout`, which may be a vertical column or a horizontal row such as the
// font row. `text` and `tool_tip` are untranslated source strings, and a null `tool_tip` leaves
// the box without one.
QCheckBox *checkBox(QWidget *parent, QBoxLayout *layout, const char *name, const char *text,
                    const char *tool_tip = nullptr)
{
    auto *box = named(new QCheckBox(setting_ui_tr::tr(text), parent), name);
    // The accessible name is the translated text with surrounding blanks removed, so "Font: " is
    // announced as "Font:".
    box->setAccessibleName(box->text().trimmed());
    if (tool_tip != nullptr)
        box->setToolTip(setting_ui_tr::tr(tool_tip));
    layout->addWidget(box);
    return box;
}

// A field on a row of `form` behind the label `text`, named after it.
template <typename W>
W *formField(QFormLayout *form, W *widget, const char *name, const char *label_name, const char *text,
             const char *tool_tip = nullptr)
{
    // The label takes the widget's parent, so `widget` must already have been created with its
    // page as parent. Every caller does this, for example spinBox(tab, 1, 99) or new
    // QComboBox(tab).
    auto *label = named(new QLabel(setting_ui_tr::tr(text), widget->parentWidget()), label_name);
    named(widget, name);
    // The field is announced by its label's trimmed text. For example, the tries box reads "Number
    // of tries:".
    widget->setAccessibleName(label->text().trimmed());
    if (tool_tip != nullptr)
        widget->setToolTip(setting_ui_tr::tr(tool_tip));
    // As the label's buddy, the widget receives focus from the label's shortcut key, if its text
    // has one. addRow then places label and field on one row, and rows follow call order.
    label->setBuddy(widget);
    form->addRow(label, widget);
    return widget;
}

// A spin box bound to [minimum, maximum]. Qt clamps the initial value of 0 into the range, so a 1
// to 99 box starts at 1.
QSpinBox *spinBox(QWidget *parent, int minimum, int maximum)
{
    auto *box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    return box;
}

// A push button appended to `row`. themeIcon is consulted only when `icon` is non-empty, so the
// empty QString passed for Defaults leaves that button without an icon.
QPushButton *button(QWidget *parent, QBoxLayout *row, const char *name, const char *text, const QString &prefix,
                    const QString &icon)
{
    auto *b = named(new QPushButton(setting_ui_tr::tr(text), parent), name);
    b->setAccessibleName(b->text().trimmed());
    if (!icon.isEmpty())
        b->setIcon(themeIcon(prefix, icon));
    row->addWidget(b);
    return b;
}

}  // namespace

// Builds every page in a fixed order, then the button row below the tab widget. The settings are
// used here for the locale and by the builders for the icon prefix.
Setting_Ui::Setting_Ui(QSettings &settings, QWidget *parent) : QWidget(parent), settings_(settings)
{
    setObjectName(u"Setting_Ui"_s);
    applyLocale(*this, settings_);
    setWindowIcon(windowIcon());
    setWindowTitle(setting_ui_tr::tr("Preferences"));

    auto *layout = new QVBoxLayout(this);
    setting_tabWidget = named(new QTabWidget(this), "setting_tabWidget");
    // The tab widget is announced by the window title, so the title must already be set when this
    // line runs.
    setting_tabWidget->setAccessibleName(windowTitle());
    layout->addWidget(setting_tabWidget);

    // The call order is the tab order: Download Options, Save As, Notifications, Preferences,
    // Columns Customization, Video Finder Options, Shortcuts.
    buildDownloadOptionsTab();
    buildSaveAsTab();
    buildNotificationsTab();
    buildStyleTab();
    buildColumnsTab();
    buildVideoFinderTab();
    buildShortcutTab();
    // The button row goes into the window's own layout after the tab widget, so it sits below
    // every page rather than on one.
    buildButtons(layout);
    // The form opens on the Preferences page, the fourth tab. This needs style_tab, so it must
    // come after buildStyleTab.
    setting_tabWidget->setCurrentWidget(style_tab);
}

void Setting_Ui::buildDownloadOptionsTab()
{
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and yields it unchanged. The
    // helpers translate it when they build each widget.
    download_options_tab =
        addTab(setting_tabWidget, "download_options_tab", QT_TRANSLATE_NOOP("setting_ui_tr", "Download Options"));
    auto *layout = new QVBoxLayout(download_options_tab);
    auto *form = new QFormLayout();
    QWidget *tab = download_options_tab;
    // Ranges: tries 1 to 99, wait 0 to 99 (zero seconds is allowed), timeout 1 to 99, connections
    // 1 to 64, chunk size 1 to 1024 KiB.
    tries_spinBox = formField(form, spinBox(tab, 1, 99), "tries_spinBox", "tries_label",
                              QT_TRANSLATE_NOOP("setting_ui_tr", "Number of tries: "),
                              QT_TRANSLATE_NOOP("setting_ui_tr", "Set number of retries if download failed."));
    wait_spinBox = formField(form, spinBox(tab, 0, 99), "wait_spinBox", "wait_label",
                             QT_TRANSLATE_NOOP("setting_ui_tr", "Wait period between retries (seconds): "),
                             QT_TRANSLATE_NOOP("setting_ui_tr", "Set the seconds to wait between retries."));
    time_out_spinBox = formField(form, spinBox(tab, 1, 99), "time_out_spinBox", "time_out_label",
                                 QT_TRANSLATE_NOOP("setting_ui_tr", "Timeout (seconds): "),
                                 QT_TRANSLATE_NOOP("setting_ui_tr", "Set timeout in seconds. "));
    connections_spinBox =
        formField(form, spinBox(tab, 1, 64), "connections_spinBox", "connections_label",
                  QT_TRANSLATE_NOOP("setting_ui_tr", "Number of connections: "),
                  QT_TRANSLATE_NOOP("setting_ui_tr", "Using multiple connections can help speed up your download."));
    chunk_size_spinBox = formField(
        form, spinBox(tab, 1, 1024), "chunk_size_spinBox", "chunk_size_label",
        QT_TRANSLATE_NOOP("setting_ui_tr", "Chunk size(KiB): "),
        QT_TRANSLATE_NOOP(
            "setting_ui_tr",
            "The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know "
            "what it changes."));
    // Built outside formField because its display format is set first. formField's return is
    // dropped since the pointer is already stored.
    wait_queue_time = new MyQDateTimeEdit(tab);
    // "H:mm" shows hours without a leading zero and minutes with two digits, so five minutes reads
    // 0:05 and ninety minutes 1:30.
    wait_queue_time->setDisplayFormat(u"H:mm"_s);
    formField(form, wait_queue_time, "wait_queue_time", "wait_queue_label",
              QT_TRANSLATE_NOOP("setting_ui_tr", "Wait period between each download in queue:"),
              QT_TRANSLATE_NOOP("setting_ui_tr", "Format HH:MM"));
    // The form rows come first, and the check boxes are stacked under them in the page's vertical
    // layout.
    layout->addLayout(form);
    dont_check_certificate_checkBox =
        checkBox(tab, layout, "dont_check_certificate_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr", "Don't use certificate to verify the peers"),
                 QT_TRANSLATE_NOOP("setting_ui_tr",
                                   "This option avoids SSL/TLS handshake failure. But use it at your own risk!"));
    look_for_checksum_files_checkBox =
        checkBox(tab, layout, "look_for_checksum_files_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr", "Look for checksum files"),
                 QT_TRANSLATE_NOOP("setting_ui_tr",
                                   "Before a download is called complete, its file is checked against a checksum "
                                   "file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), "
                                   "when there is one."));
    // The stretch takes the spare height so the fields stay at the top of the page; the other
    // pages end the same way.
    layout->addStretch(1);
}

void Setting_Ui::buildSaveAsTab()
{
    save_as_tab = addTab(setting_tabWidget, "save_as_tab", QT_TRANSLATE_NOOP("setting_ui_tr", "Save As"));
    auto *layout = new QVBoxLayout(save_as_tab);
    auto *row = new QHBoxLayout();
    // The folder row is a horizontal line, not a form, so its label, buddy and accessible name are
    // set here by hand.
    auto *label = named(new QLabel(setting_ui_tr::tr("Download folder: "), save_as_tab), "download_folder_label");
    download_folder_lineEdit = named(new QLineEdit(save_as_tab), "download_folder_lineEdit");
    // Read-only: the path can be selected and copied, but the line edit does not accept typing.
    download_folder_lineEdit->setReadOnly(true);
    download_folder_lineEdit->setAccessibleName(label->text().trimmed());
    label->setBuddy(download_folder_lineEdit);
    row->addWidget(label);
    // Stretch factor 1 gives the line edit all the spare width of the row, while the label and the
    // Change button keep their natural size.
    row->addWidget(download_folder_lineEdit, 1);
    download_folder_pushButton =
        button(save_as_tab, row, "download_folder_pushButton", QT_TRANSLATE_NOOP("setting_ui_tr", "Change"),
               iconPrefix(settings_), u"folder"_s);
    layout->addLayout(row);
    subfolder_checkBox = checkBox(
        save_as_tab, layout, "subfolder_checkBox",
        QT_TRANSLATE_NOOP("setting_ui_tr", "Create subfolders for Music,Videos, ... in default download folder"));
    layout->addStretch(1);
}

void Setting_Ui::buildNotificationsTab()
{
    notifications_tab =
        addTab(setting_tabWidget, "notifications_tab", QT_TRANSLATE_NOOP("setting_ui_tr", "Notifications"));
    auto *layout = new QVBoxLayout(notifications_tab);
    enable_notifications_checkBox = checkBox(notifications_tab, layout, "enable_notifications_checkBox",
                                             QT_TRANSLATE_NOOP("setting_ui_tr", "Enable Notification Sounds"));

    volume_frame = form::frame(notifications_tab, "volume_frame");
    auto *volume_layout = new QVBoxLayout(volume_frame);
    volume_label = named(new QLabel(setting_ui_tr::tr("Volume : "), volume_frame), "volume_label");
    volume_dial = named(new QDial(volume_frame), "volume_dial");
    volume_dial->setNotchesVisible(true);
    // The label is not made the dial's buddy. Instead the dial gets the same translated text,
    // trimmed, as its accessible name.
    volume_dial->setAccessibleName(setting_ui_tr::tr("Volume : ").trimmed());
    volume_dial->setMinimumSize(90, 90);
    volume_layout->addWidget(volume_label);
    // Alignment to the left keeps the dial at its own size instead of letting it widen across the
    // frame.
    volume_layout->addWidget(volume_dial, 0, Qt::AlignLeft);
    layout->addWidget(volume_frame);

    auto *form = new QFormLayout();
    notification_comboBox = formField(form, new QComboBox(notifications_tab), "notification_comboBox",
                                      "notification_label", QT_TRANSLATE_NOOP("setting_ui_tr", "Notification type: "));
    // formField returns only the combo box, so the label it made is fetched back from the form row
    // and cast to QLabel.
    notification_label = qobject_cast<QLabel *>(form->labelForField(notification_comboBox));
    // The list order fixes the indexes: 0 is the native notification, 1 the Qt one.
    notification_comboBox->addItems({setting_ui_tr::tr("Native notification"), setting_ui_tr::tr("QT notification")});
    layout->addLayout(form);
    layout->addStretch(1);
}

void Setting_Ui::buildStyleTab()
{
    style_tab = addTab(setting_tabWidget, "style_tab", QT_TRANSLATE_NOOP("setting_ui_tr", "Preferences"));
    auto *layout = new QVBoxLayout(style_tab);
    auto *form = new QFormLayout();
    QWidget *tab = style_tab;
    style_comboBox = formField(form, new QComboBox(tab), "style_comboBox", "style_label",
                               QT_TRANSLATE_NOOP("setting_ui_tr", "Style: "));
    lang_comboBox = formField(form, new QComboBox(tab), "lang_comboBox", "lang_label",
                              QT_TRANSLATE_NOOP("setting_ui_tr", "Language: "));
    color_comboBox = formField(form, new QComboBox(tab), "color_comboBox", "color_label",
                               QT_TRANSLATE_NOOP("setting_ui_tr", "Color scheme: "));
    icon_comboBox = formField(form, new QComboBox(tab), "icon_comboBox", "icon_label",
                              QT_TRANSLATE_NOOP("setting_ui_tr", "Icons: "));
    icons_size_comboBox = formField(form, new QComboBox(tab), "icons_size_comboBox", "icons_size_label",
                                    QT_TRANSLATE_NOOP("setting_ui_tr", "Toolbar icons size: "));
    // The sizes are text, listed largest first, so index 0 is 128 and index 5 is 16.
    icons_size_comboBox->addItems({u"128"_s, u"64"_s, u"48"_s, u"32"_s, u"24"_s, u"16"_s});
    layout->addLayout(form);

    // The font row holds the check box, the font list, the Size label and its spin box on one
    // line. The font list has stretch factor 1 and takes the spare width.
    auto *font_row = new QHBoxLayout();
    font_checkBox = checkBox(tab, font_row, "font_checkBox", QT_TRANSLATE_NOOP("setting_ui_tr", "Font: "));
    fontComboBox = named(new QFontComboBox(tab), "fontComboBox");
    // The font list has no label of its own, so it borrows the check box's accessible name,
    // "Font:" once trimmed. The check box must therefore be made first.
    fontComboBox->setAccessibleName(font_checkBox->accessibleName());
    font_row->addWidget(fontComboBox, 1);
    auto *size_label = named(new QLabel(setting_ui_tr::tr("Size: "), tab), "font_size_label");
    // spinBox does not name the box, so the name is given here.
    font_size_spinBox = named(spinBox(tab, 1, 99), "font_size_spinBox");
    font_size_spinBox->setAccessibleName(size_label->text().trimmed());
    size_label->setBuddy(font_size_spinBox);
    font_row->addWidget(size_label);
    font_row->addWidget(font_size_spinBox);
    layout->addLayout(font_row);

    start_zelvaronix_checkBox =
        checkBox(tab, layout, "start_zelvaronix_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr", "If browser is opened, start Zelvaronix in system tray"));
    hide_window_checkBox =
        checkBox(tab, layout, "hide_window_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr", "Hide main window if close button clicked."),
                 QT_TRANSLATE_NOOP("setting_ui_tr", "This feature may not work in your operating system."));
    enable_system_tray_checkBox = checkBox(tab, layout, "enable_system_tray_checkBox",
                                           QT_TRANSLATE_NOOP("setting_ui_tr", "Enable system tray icon"));
    after_download_checkBox =
        checkBox(tab, layout, "after_download_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr", "Show download complete dialog when download is finished"));
    show_menubar_checkbox =
        checkBox(tab, layout, "show_menubar_checkbox", QT_TRANSLATE_NOOP("setting_ui_tr", "Show menubar"));
    show_sidepanel_checkbox =
        checkBox(tab, layout, "show_sidepanel_checkbox", QT_TRANSLATE_NOOP("setting_ui_tr", "Show side panel"));
    show_progress_window_checkbox = checkBox(tab, layout, "show_progress_window_checkbox",
                                             QT_TRANSLATE_NOOP("setting_ui_tr", "Show download progress window"));
    startup_checkbox =
        checkBox(tab, layout, "startup_checkbox", QT_TRANSLATE_NOOP("setting_ui_tr", "Run Zelvaronix at startup"));
    keep_awake_checkBox = checkBox(
        tab, layout, "keep_awake_checkBox", QT_TRANSLATE_NOOP("setting_ui_tr", "Keep system awake!"),
        QT_TRANSLATE_NOOP(
            "setting_ui_tr",
            "This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your "
            "power manager suspends the system."));
    check_clipboard_checkBox =
        checkBox(tab, layout, "check_clipboard_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr", "Check system clipboard for copied links"),
                 QT_TRANSLATE_NOOP("setting_ui_tr",
                                   "Zelvaronix checks the clipboard for copied links and offers to download them."));
    dont_show_add_link_window_checkBox =
        checkBox(tab, layout, "dont_show_add_link_window_checkBox",
                 QT_TRANSLATE_NOOP("setting_ui_tr", "Download requests from the browser will be executed immediately."),
                 QT_TRANSLATE_NOOP(
                     "setting_ui_tr",
                     "A download request from the browser extension starts at once, without the Add Link window."));
    layout->addStretch(1);
}

void Setting_Ui::buildColumnsTab()
{
    columns_tab = addTab(setting_tabWidget, "columns_tab", QT_TRANSLATE_NOOP("setting_ui_tr", "Columns Customization"));
    auto *layout = new QVBoxLayout(columns_tab);
    layout->addWidget(named(new QLabel(setting_ui_tr::tr("Show these columns:"), columns_tab), "columns_label"));
    // Each pair holds a column number and the untranslated text of its box. Numbers 8 and 9 are
    // not listed, so those columns get no box here.
    const std::pair<int, const char *> columns[] = {
        {0, QT_TRANSLATE_NOOP("setting_ui_tr", "File Name")},
        {1, QT_TRANSLATE_NOOP("setting_ui_tr", "Status")},
        {2, QT_TRANSLATE_NOOP("setting_ui_tr", "Size")},
        {3, QT_TRANSLATE_NOOP("setting_ui_tr", "Downloaded")},
        {4, QT_TRANSLATE_NOOP("setting_ui_tr", "Percentage")},
        {5, QT_TRANSLATE_NOOP("setting_ui_tr", "Connections")},
        {6, QT_TRANSLATE_NOOP("setting_ui_tr", "Transfer Rate")},
        {7, QT_TRANSLATE_NOOP("setting_ui_tr", "Estimated Time Left")},
        {10, QT_TRANSLATE_NOOP("setting_ui_tr", "First Try Date")},
        {11, QT_TRANSLATE_NOOP("setting_ui_tr", "Last Try Date")},
        {12, QT_TRANSLATE_NOOP("setting_ui_tr", "Category")},
    };
    // One box per listed column, in list order. The map is keyed by column number, so
    // column_checkBoxes.value(10) gives the First Try Date box.
    for (const auto &[column, text] : columns) {
        auto *box = new QCheckBox(setting_ui_tr::tr(text), columns_tab);
        // The name depends on the column number, for example column10_checkBox, so it is built and
        // set directly.
        box->setObjectName(u"column%1_checkBox"_s.arg(column));
        // These texts carry no trailing blanks, so the accessible name uses them untrimmed.
        box->setAccessibleName(box->text());
        layout->addWidget(box);
        column_checkBoxes.insert(column, box);
    }
    layout->addStretch(1);
}

void Setting_Ui::buildVideoFinderTab()
{
    video_finder_tab =
        addTab(setting_tabWidget, "video_finder_tab", QT_TRANSLATE_NOOP("setting_ui_tr", "Video Finder Options"));
    auto *layout = new QVBoxLayout(video_finder_tab);
    auto *row = new QHBoxLayout();
    // The label text holds <br/> and <small> markup, which QLabel shows as rich text by default.
    auto *label =
        named(new QLabel(setting_ui_tr::tr("Maximum number of links to capture:<br/><small>(If browser sends multiple "
                                           "video links at a time)</small>"),
                         video_finder_tab),
              "max_links_label");
    max_links_spinBox = named(spinBox(video_finder_tab, 1, 16), "max_links_spinBox");
    // The accessible name is plain text, without the markup or the note in brackets, so the tags
    // are not read aloud.
    max_links_spinBox->setAccessibleName(setting_ui_tr::tr("Maximum number of links to capture:"));
    label->setBuddy(max_links_spinBox);
    row->addWidget(label);
    row->addWidget(max_links_spinBox);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}

void Setting_Ui::buildShortcutTab()
{
    shortcut_tab = addTab(setting_tabWidget, "shortcut_tab", QT_TRANSLATE_NOOP("setting_ui_tr", "Shortcuts"));
    auto *layout = new QVBoxLayout(shortcut_tab);
    shortcut_table = named(new QTableWidget(0, 2, shortcut_tab), "shortcut_table");
    shortcut_table->setAccessibleName(setting_ui_tr::tr("Shortcuts"));
    shortcut_table->setHorizontalHeaderLabels({setting_ui_tr::tr("Action"), setting_ui_tr::tr("Shortcut")});
    shortcut_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    shortcut_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place, and selection covers one whole row at a time.
    shortcut_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    shortcut_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    shortcut_table->verticalHeader()->setVisible(false);
    layout->addWidget(shortcut_table);
}

void Setting_Ui::buildButtons(QVBoxLayout *layout)
{
    const QString prefix = iconPrefix(settings_);
    auto *row = new QHBoxLayout();
    // Defaults sits at the left. The stretch then pushes Cancel and OK to the right edge, with OK
    // last.
    defaults_pushButton =
        button(this, row, "defaults_pushButton", QT_TRANSLATE_NOOP("setting_ui_tr", "Defaults"), prefix, QString());
    row->addStretch(1);
    cancel_pushButton =
        button(this, row, "cancel_pushButton", QT_TRANSLATE_NOOP("setting_ui_tr", "Cancel"), prefix, u"remove"_s);
    ok_pushButton = button(this, row, "ok_pushButton", QT_TRANSLATE_NOOP("setting_ui_tr", "OK"), prefix, u"ok"_s);
    ok_pushButton->setDefault(true);
    layout->addLayout(row);
}

}  // namespace zdm::gui
