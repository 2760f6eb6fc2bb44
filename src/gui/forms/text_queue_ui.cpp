// The multi-link form's widgets. Fields carry the text of their label as
// their accessible name.

#include "forms/text_queue_ui.h"

#include "forms/form_widgets.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

using form::frame;
using form::named;

// A label whose source text is translated here in the text_ui_tr context. Callers wrap the text in
// QT_TRANSLATE_NOOP so the translation tools still find it.
QLabel *label(QWidget *parent, const char *name, const char *text)
{
    return named(new QLabel(text_ui_tr::tr(text), parent), name);
}

// Names a field, gives it its label's trimmed text as its accessible name and makes it the label's
// buddy. The label must be built first, and the same pointer is returned for storing.
template <typename W>
W *field(W *widget, const char *name, QLabel *label)
{
    named(widget, name);
    widget->setAccessibleName(label->text().trimmed());
    label->setBuddy(widget);
    return widget;
}

// Builds any button type constructed from (text, parent): here push buttons, check boxes and radio
// buttons. Unlike label, `text` arrives already translated, so callers choose the context, as the
// radio buttons do with addlink_ui_tr.
template <typename B>
B *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = named(new B(text, parent), name);
    b->setAccessibleName(b->text().trimmed());
    return b;
}

}  // namespace

TextQueue_Ui::TextQueue_Ui(QSettings &settings, QWidget *parent) : QWidget(parent), settings_(settings)
{
    setObjectName(u"TextQueue_Ui"_s);
    applyLocale(*this, settings_);
    setWindowIcon(gui::windowIcon());
    setWindowTitle(text_ui_tr::tr("Zelvaronix Download Manager"));

    auto *window_layout = new QVBoxLayout(this);
    queue_tabWidget = named(new QTabWidget(this), "queue_tabWidget");
    // Copies the window title, so it must follow setWindowTitle.
    queue_tabWidget->setAccessibleName(windowTitle());
    window_layout->addWidget(queue_tabWidget);
    // Links is added first, so it is the first tab and the one current when the window opens.
    buildLinksTab();
    buildOptionsTab();

    const QString icons = iconPrefix(settings_);
    auto *buttons = new QHBoxLayout();
    // The leading stretch pushes OK and Cancel to the right edge, with OK first.
    buttons->addStretch(1);
    ok_pushButton = button<QPushButton>(this, "ok_pushButton", text_ui_tr::tr("OK"));
    ok_pushButton->setIcon(themeIcon(icons, u"ok"_s));
    cancel_pushButton = button<QPushButton>(this, "cancel_pushButton", text_ui_tr::tr("Cancel"));
    cancel_pushButton->setIcon(themeIcon(icons, u"remove"_s));
    buttons->addWidget(ok_pushButton);
    buttons->addWidget(cancel_pushButton);
    window_layout->addLayout(buttons);
}

void TextQueue_Ui::buildLinksTab()
{
    links_tab = named(new QWidget(queue_tabWidget), "links_tab");
    auto *layout = new QVBoxLayout(links_tab);
    links_table = named(new QTableWidget(links_tab), "links_table");
    links_table->setAccessibleName(text_ui_tr::tr("Links"));
    links_table->setColumnCount(2);
    links_table->setHorizontalHeaderLabels({u"File Name"_s, u"Download Link"_s});
    links_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are picked whole and cells cannot be edited in place. The selection mode is left at
    // Qt's default, which lets several rows be chosen together.
    links_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    links_table->verticalHeader()->hide();
    links_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // AdjustToContents makes the table's size hint follow its rows and columns.
    links_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The corner button selects every row; a screen reader says so.
    for (QAbstractButton *corner : links_table->findChildren<QAbstractButton *>())
        corner->setAccessibleName(text_ui_tr::tr("Select all rows"));
    layout->addWidget(links_table);

    auto *row = new QHBoxLayout();
    select_all_pushButton = button<QPushButton>(links_tab, "select_all_pushButton", text_ui_tr::tr("Select All"));
    deselect_all_pushButton = button<QPushButton>(links_tab, "deselect_all_pushButton", text_ui_tr::tr("Deselect All"));
    add_queue_label = label(links_tab, "add_queue_label", QT_TRANSLATE_NOOP("text_ui_tr", "Add to queue: "));
    // The combo box gets no items here.
    add_queue_comboBox = field(new QComboBox(links_tab), "add_queue_comboBox", add_queue_label);
    row->addWidget(select_all_pushButton);
    row->addWidget(deselect_all_pushButton);
    row->addStretch(1);
    row->addWidget(add_queue_label);
    row->addWidget(add_queue_comboBox);
    layout->addLayout(row);
    // The page is added only once its contents are built.
    queue_tabWidget->addTab(links_tab, text_ui_tr::tr("Links"));
}

void TextQueue_Ui::buildOptionsTab()
{
    options_tab = named(new QWidget(queue_tabWidget), "options_tab");
    auto *layout = new QVBoxLayout(options_tab);

    proxy_checkBox = button<QCheckBox>(options_tab, "proxy_checkBox", text_ui_tr::tr("Proxy"));
    layout->addWidget(proxy_checkBox);
    // The proxy fields sit in their own framed panel below the Proxy check box.
    proxy_frame = frame(options_tab, "proxy_frame");
    proxy_frame->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(proxy_frame);
    ip_label = label(proxy_frame, "ip_label", QT_TRANSLATE_NOOP("text_ui_tr", "IP:"));
    ip_lineEdit = field(new QLineEdit(proxy_frame), "ip_lineEdit", ip_label);
    proxy_user_label = label(proxy_frame, "proxy_user_label", QT_TRANSLATE_NOOP("text_ui_tr", "Proxy username: "));
    proxy_user_lineEdit = field(new QLineEdit(proxy_frame), "proxy_user_lineEdit", proxy_user_label);
    port_label = label(proxy_frame, "port_label", QT_TRANSLATE_NOOP("text_ui_tr", "Port:"));
    port_spinBox = field(new QSpinBox(proxy_frame), "port_spinBox", port_label);
    // 0 to 65535 covers every TCP port number. Without this, QSpinBox would stop at 99.
    port_spinBox->setRange(0, 65535);
    port_spinBox->setSingleStep(1);
    proxy_pass_label = label(proxy_frame, "proxy_pass_label", QT_TRANSLATE_NOOP("text_ui_tr", "Proxy password: "));
    proxy_pass_lineEdit = field(new QLineEdit(proxy_frame), "proxy_pass_lineEdit", proxy_pass_label);
    proxy_pass_lineEdit->setEchoMode(QLineEdit::Password);
    // Grid rows 0 and 2 each hold two label-and-field pairs. The radio buttons take rows 4 to 6,
    // each spanning the first two columns.
    grid->addWidget(ip_label, 0, 0);
    grid->addWidget(ip_lineEdit, 0, 1);
    grid->addWidget(proxy_user_label, 0, 2);
    grid->addWidget(proxy_user_lineEdit, 0, 3);
    grid->addWidget(port_label, 2, 0);
    grid->addWidget(port_spinBox, 2, 1);
    grid->addWidget(proxy_pass_label, 2, 2);
    grid->addWidget(proxy_pass_lineEdit, 2, 3);
    // The three radio buttons share proxy_frame as parent, so Qt's auto-exclusive behaviour lets
    // only one be checked. Their texts are translated in the addlink_ui_tr context.
    http_radioButton = button<QRadioButton>(proxy_frame, "http_radioButton", addlink_ui_tr::tr("HTTP"));
    https_radioButton = button<QRadioButton>(proxy_frame, "https_radioButton", addlink_ui_tr::tr("HTTPS"));
    socks5_radioButton = button<QRadioButton>(proxy_frame, "socks5_radioButton", addlink_ui_tr::tr("SOCKS5"));
    // HTTPS is hidden but still placed in row 5. A hidden widget takes no room in the grid, so
    // HTTP and SOCKS5 appear one above the other.
    https_radioButton->hide();
    grid->addWidget(http_radioButton, 4, 0, 1, 2);
    grid->addWidget(https_radioButton, 5, 0, 1, 2);
    grid->addWidget(socks5_radioButton, 6, 0, 1, 2);
    layout->addWidget(proxy_frame);

    download_checkBox =
        button<QCheckBox>(options_tab, "download_checkBox", text_ui_tr::tr("Download username and password"));
    layout->addWidget(download_checkBox);
    download_frame = frame(options_tab, "download_frame");
    download_frame->setFrameShape(QFrame::StyledPanel);
    auto *credentials = new QGridLayout(download_frame);
    download_user_label =
        label(download_frame, "download_user_label", QT_TRANSLATE_NOOP("text_ui_tr", "Download username: "));
    download_user_lineEdit = field(new QLineEdit(download_frame), "download_user_lineEdit", download_user_label);
    download_pass_label =
        label(download_frame, "download_pass_label", QT_TRANSLATE_NOOP("text_ui_tr", "Download password: "));
    download_pass_lineEdit = field(new QLineEdit(download_frame), "download_pass_lineEdit", download_pass_label);
    // As with the proxy password, the typed characters are masked.
    download_pass_lineEdit->setEchoMode(QLineEdit::Password);
    credentials->addWidget(download_user_label, 0, 0);
    credentials->addWidget(download_user_lineEdit, 0, 1);
    credentials->addWidget(download_pass_label, 1, 0);
    credentials->addWidget(download_pass_lineEdit, 1, 1);
    layout->addWidget(download_frame);

    folder_frame = frame(options_tab, "folder_frame");
    folder_frame->setFrameShape(QFrame::StyledPanel);
    auto *folder = new QGridLayout(folder_frame);
    folder_label = label(folder_frame, "folder_label", QT_TRANSLATE_NOOP("text_ui_tr", "Download folder: "));
    folder_label->setAlignment(Qt::AlignCenter);
    download_folder_lineEdit = field(new QLineEdit(folder_frame), "download_folder_lineEdit", folder_label);
    // Disabled, so the path is greyed out and cannot be edited in this field.
    download_folder_lineEdit->setEnabled(false);
    folder_pushButton =
        button<QPushButton>(folder_frame, "folder_pushButton", text_ui_tr::tr("Change Download Folder"));
    folder_pushButton->setIcon(themeIcon(iconPrefix(settings_), u"folder"_s));
    folder_checkBox = button<QCheckBox>(folder_frame, "folder_checkBox", addlink_ui_tr::tr("Remember this path"));
    folder->addWidget(folder_label, 0, 0);
    folder->addWidget(download_folder_lineEdit, 0, 1);
    folder->addWidget(folder_pushButton, 1, 0);
    // The check box shares row 1 with the Change Download Folder button and is aligned to the
    // right edge of its cell.
    folder->addWidget(folder_checkBox, 1, 1, Qt::AlignRight);
    layout->addWidget(folder_frame);

    auto *connections = new QHBoxLayout();
    connections_label =
        label(options_tab, "connections_label", QT_TRANSLATE_NOOP("text_ui_tr", "Number of connections:"));
    connections_spinBox = field(new QSpinBox(options_tab), "connections_spinBox", connections_label);
    // 1 to 64 connections, the same range as the preferences form's connections box.
    connections_spinBox->setRange(1, 64);
    connections->addWidget(connections_label);
    connections->addWidget(connections_spinBox);
    connections->addStretch(1);
    layout->addLayout(connections);
    layout->addStretch(1);
    // Added second, under the title Download Options.
    queue_tabWidget->addTab(options_tab, text_ui_tr::tr("Download Options"));
}

}  // namespace zdm::gui
