// The add-link form's widgets, tab by tab. Fields carry the text of their
// label as their accessible name.

#include "forms/addlink_ui.h"

#include "forms/form_widgets.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

using form::frame;
using form::named;
using form::timeEdit;

// Builds a label whose source text is looked up in the addlink_ui_tr context when the form is
// built, then tagged with name through named. Callers wrap the text in QT_TRANSLATE_NOOP, which
// only marks it for extraction; the translation happens here.
QLabel *label(QWidget *parent, const char *name, const char *text)
{
    return named(new QLabel(addlink_ui_tr::tr(text), parent), name);
}

// A field named after its label, which points at it.
template <typename W>
W *field(W *widget, const char *name, QLabel *label)
{
    named(widget, name);
    // The accessible name drops the label's padding, so "Download link: " gives "Download link:";
    // the label must already hold its translated text.
    widget->setAccessibleName(label->text().trimmed());
    // As buddy, the label passes focus to this field when its mnemonic, if the text has one, is
    // used.
    label->setBuddy(widget);
    return widget;
}

// Shorthand for the common case of a line edit described by a label.
QLineEdit *lineEdit(QWidget *parent, const char *name, QLabel *label)
{
    return field(new QLineEdit(parent), name, label);
}

// Makes a check box, radio button or push button: B must take a text and a parent, as those three
// do. The accessible name is the translated text trimmed, so "Change file name: " gives "Change
// file name:".
template <typename B>
B *button(QWidget *parent, const char *name, const char *text)
{
    auto *b = named(new B(addlink_ui_tr::tr(text), parent), name);
    b->setAccessibleName(b->text().trimmed());
    return b;
}

}  // namespace

// Builds the whole form at once. Each build method appends its tab with addTab, so the tabs appear
// in call order: Link, Proxy, More Options, Advanced Options. buildButtons runs last so its row
// lands under the tab widget in window_verticalLayout.
AddLinkWindow_Ui::AddLinkWindow_Ui(QSettings &settings, QWidget *parent) : QWidget(parent), settings_(settings)
{
    setObjectName(u"AddLinkWindow_Ui"_s);
    applyLocale(*this, settings_);
    setWindowIcon(gui::windowIcon());
    setWindowTitle(addlink_ui_tr::tr("Add Download Link"));
    setMinimumSize(520, 425);

    window_verticalLayout = new QVBoxLayout(this);
    add_link_tabWidget = named(new QTabWidget(this), "add_link_tabWidget");
    // Copies the window title, so it must come after setWindowTitle.
    add_link_tabWidget->setAccessibleName(windowTitle());
    window_verticalLayout->addWidget(add_link_tabWidget);

    buildLinkTab();
    buildProxyTab();
    buildMoreOptionsTab();
    buildAdvancedOptionsTab();
    buildButtons();
}

void AddLinkWindow_Ui::buildLinkTab()
{
    link_tab = named(new QWidget(add_link_tabWidget), "link_tab");
    link_verticalLayout = new QVBoxLayout(link_tab);
    link_verticalLayout->setContentsMargins(21, 21, 21, 81);

    link_horizontalLayout = new QHBoxLayout();
    link_label = label(link_tab, "link_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Download link: "));
    link_lineEdit = lineEdit(link_tab, "link_lineEdit", link_label);
    link_horizontalLayout->addWidget(link_label);
    link_horizontalLayout->addWidget(link_lineEdit);
    link_verticalLayout->addLayout(link_horizontalLayout);

    change_name_horizontalLayout = new QHBoxLayout();
    change_name_checkBox =
        button<QCheckBox>(link_tab, "change_name_checkBox", QT_TRANSLATE_NOOP("addlink_ui_tr", "Change file name: "));
    // This line edit has no label of its own, so it is named by hand and borrows the check box's
    // accessible name; it starts disabled.
    change_name_lineEdit = named(new QLineEdit(link_tab), "change_name_lineEdit");
    change_name_lineEdit->setAccessibleName(change_name_checkBox->accessibleName());
    change_name_lineEdit->setEnabled(false);
    change_name_horizontalLayout->addWidget(change_name_checkBox);
    change_name_horizontalLayout->addWidget(change_name_lineEdit);
    link_verticalLayout->addLayout(change_name_horizontalLayout);

    auto *queue_row = new QHBoxLayout();
    // The category label and combo box sit in one frame whose layout has no margins, so the pair
    // lines up with the rows above and can be handled as one widget.
    queue_frame = frame(link_tab, "queue_frame");
    auto *queue_layout = new QHBoxLayout(queue_frame);
    queue_layout->setContentsMargins(0, 0, 0, 0);
    add_queue_label = label(queue_frame, "add_queue_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Add to category: "));
    add_queue_comboBox = field(new QComboBox(queue_frame), "add_queue_comboBox", add_queue_label);
    queue_layout->addWidget(add_queue_label);
    queue_layout->addWidget(add_queue_comboBox);
    queue_row->addWidget(queue_frame);
    // The stretch pushes size_label to the right end of the row; the label starts with no text.
    queue_row->addStretch(1);
    size_label = named(new QLabel(link_tab), "size_label");
    queue_row->addWidget(size_label);
    link_verticalLayout->addLayout(queue_row);
    // Takes the spare height, keeping the rows at the top of the tab.
    link_verticalLayout->addStretch(1);

    add_link_tabWidget->addTab(link_tab, addlink_ui_tr::tr("Link"));
}

void AddLinkWindow_Ui::buildProxyTab()
{
    proxy_tab = named(new QWidget(add_link_tabWidget), "proxy_tab");
    auto *layout = new QVBoxLayout(proxy_tab);
    layout->setContentsMargins(21, 21, 21, 171);

    auto *top = new QHBoxLayout();
    proxy_checkBox = button<QCheckBox>(proxy_tab, "proxy_checkBox", QT_TRANSLATE_NOOP("addlink_ui_tr", "Proxy"));
    // detect_proxy_label starts empty and gets stretch 1 below, so it fills the room between the
    // check box and the button.
    detect_proxy_label = named(new QLabel(proxy_tab), "detect_proxy_label");
    detect_proxy_pushButton = button<QPushButton>(proxy_tab, "detect_proxy_pushButton",
                                                  QT_TRANSLATE_NOOP("addlink_ui_tr", "Detect System Proxy Settings"));
    top->addWidget(proxy_checkBox);
    top->addWidget(detect_proxy_label, 1);
    top->addWidget(detect_proxy_pushButton);
    layout->addLayout(top);

    proxy_frame = frame(proxy_tab, "proxy_frame");
    proxy_frame->setFrameShape(QFrame::StyledPanel);
    // Grid rows: 0 holds IP and port, 2 the username and password, 4 to 6 the protocol buttons
    // spanning columns 0 and 1. Rows 1 and 3 stay empty, with an 8-pixel minimum height, as gaps.
    auto *grid = new QGridLayout(proxy_frame);
    ip_label = label(proxy_frame, "ip_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "IP: "));
    ip_lineEdit = lineEdit(proxy_frame, "ip_lineEdit", ip_label);
    port_label = label(proxy_frame, "port_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Port:"));
    port_spinBox = field(new QSpinBox(proxy_frame), "port_spinBox", port_label);
    // Covers every TCP port number, 0 through 65535.
    port_spinBox->setRange(0, 65535);
    port_spinBox->setSingleStep(1);
    grid->addWidget(ip_label, 0, 0);
    grid->addWidget(ip_lineEdit, 0, 1);
    grid->addWidget(port_label, 0, 2);
    grid->addWidget(port_spinBox, 0, 3);
    grid->setRowMinimumHeight(1, 8);

    proxy_user_label = label(proxy_frame, "proxy_user_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Proxy username: "));
    proxy_user_lineEdit = lineEdit(proxy_frame, "proxy_user_lineEdit", proxy_user_label);
    proxy_pass_label = label(proxy_frame, "proxy_pass_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Proxy password: "));
    proxy_pass_lineEdit = lineEdit(proxy_frame, "proxy_pass_lineEdit", proxy_pass_label);
    // Typed characters are masked.
    proxy_pass_lineEdit->setEchoMode(QLineEdit::Password);
    grid->addWidget(proxy_user_label, 2, 0);
    grid->addWidget(proxy_user_lineEdit, 2, 1);
    grid->addWidget(proxy_pass_label, 2, 2);
    grid->addWidget(proxy_pass_lineEdit, 2, 3);
    grid->setRowMinimumHeight(3, 8);

    // All three radio buttons share proxy_frame as parent, so Qt's default auto-exclusivity lets
    // only one be checked at a time.
    http_radioButton =
        button<QRadioButton>(proxy_frame, "http_radioButton", QT_TRANSLATE_NOOP("addlink_ui_tr", "HTTP"));
    https_radioButton =
        button<QRadioButton>(proxy_frame, "https_radioButton", QT_TRANSLATE_NOOP("addlink_ui_tr", "HTTPS"));
    socks5_radioButton =
        button<QRadioButton>(proxy_frame, "socks5_radioButton", QT_TRANSLATE_NOOP("addlink_ui_tr", "SOCKS5"));
    // The HTTPS button is built and placed in row 5 but hidden, so the form shows only HTTP and
    // SOCKS5.
    https_radioButton->hide();
    grid->addWidget(http_radioButton, 4, 0, 1, 2);
    grid->addWidget(https_radioButton, 5, 0, 1, 2);
    grid->addWidget(socks5_radioButton, 6, 0, 1, 2);
    layout->addWidget(proxy_frame);
    layout->addStretch(1);

    add_link_tabWidget->addTab(proxy_tab, addlink_ui_tr::tr("Proxy"));
}

void AddLinkWindow_Ui::buildMoreOptionsTab()
{
    more_options_tab = named(new QWidget(add_link_tabWidget), "more_options_tab");
    auto *layout = new QVBoxLayout(more_options_tab);

    download_checkBox = button<QCheckBox>(more_options_tab, "download_checkBox",
                                          QT_TRANSLATE_NOOP("addlink_ui_tr", "Download username and password"));
    layout->addWidget(download_checkBox);
    // The credential fields sit in their own framed grid, with labels in column 0 and fields in
    // column 1.
    download_frame = frame(more_options_tab, "download_frame");
    download_frame->setFrameShape(QFrame::StyledPanel);
    auto *credentials = new QGridLayout(download_frame);
    download_user_label =
        label(download_frame, "download_user_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Download username: "));
    download_user_lineEdit = lineEdit(download_frame, "download_user_lineEdit", download_user_label);
    download_pass_label =
        label(download_frame, "download_pass_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Download password: "));
    download_pass_lineEdit = lineEdit(download_frame, "download_pass_lineEdit", download_pass_label);
    download_pass_lineEdit->setEchoMode(QLineEdit::Password);
    credentials->addWidget(download_user_label, 0, 0);
    credentials->addWidget(download_user_lineEdit, 0, 1);
    credentials->addWidget(download_pass_label, 1, 0);
    credentials->addWidget(download_pass_lineEdit, 1, 1);
    layout->addWidget(download_frame);

    folder_frame = frame(more_options_tab, "folder_frame");
    folder_frame->setFrameShape(QFrame::StyledPanel);
    auto *folder = new QGridLayout(folder_frame);
    folder_label = label(folder_frame, "folder_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Download Folder: "));
    folder_label->setAlignment(Qt::AlignCenter);
    download_folder_lineEdit = lineEdit(folder_frame, "download_folder_lineEdit", folder_label);
    // The folder path cannot be typed into, since the field starts disabled.
    download_folder_lineEdit->setEnabled(false);
    folder_pushButton = button<QPushButton>(folder_frame, "folder_pushButton",
                                            QT_TRANSLATE_NOOP("addlink_ui_tr", "Change Download Folder"));
    // The icon set depends on the prefix derived from the settings.
    folder_pushButton->setIcon(themeIcon(iconPrefix(settings_), u"folder"_s));
    folder_checkBox =
        button<QCheckBox>(folder_frame, "folder_checkBox", QT_TRANSLATE_NOOP("addlink_ui_tr", "Remember this path"));
    folder->addWidget(folder_label, 0, 0);
    folder->addWidget(download_folder_lineEdit, 0, 1);
    folder->addWidget(folder_pushButton, 1, 0);
    // The check box is pushed to the right of its cell.
    folder->addWidget(folder_checkBox, 1, 1, Qt::AlignRight);
    layout->addWidget(folder_frame);

    auto *times_row = new QHBoxLayout();
    auto *times = new QVBoxLayout();
    // Builds one check box with a margin-less frame beneath it that holds a date-time editor. The
    // pointers are taken by reference so the members get assigned; the editor reuses the check
    // box's accessible name, and both are stacked in times.
    const auto timeGroup = [&](QCheckBox *&box, QFrame *&box_frame, MyQDateTimeEdit *&edit, const char *box_name,
                               const char *text, const char *frame_name, const char *edit_name) {
        box = button<QCheckBox>(more_options_tab, box_name, text);
        box_frame = frame(more_options_tab, frame_name);
        auto *frame_layout = new QHBoxLayout(box_frame);
        frame_layout->setContentsMargins(0, 0, 0, 0);
        edit = timeEdit(box_frame, edit_name, box->accessibleName());
        frame_layout->addWidget(edit);
        times->addWidget(box);
        times->addWidget(box_frame);
    };
    // The start group is stacked above the end group in the left column of the row.
    timeGroup(start_checkBox, start_frame, start_time_qDataTimeEdit, "start_checkBox",
              QT_TRANSLATE_NOOP("addlink_ui_tr", "Start time"), "start_frame", "start_time_qDataTimeEdit");
    timeGroup(end_checkBox, end_frame, end_time_qDateTimeEdit, "end_checkBox",
              QT_TRANSLATE_NOOP("addlink_ui_tr", "End time"), "end_frame", "end_time_qDateTimeEdit");
    times_row->addLayout(times);
    // The stretch keeps the time groups at the left and the connections label and spin box at the
    // right.
    times_row->addStretch(1);
    auto *connections = new QHBoxLayout();
    connections_label =
        label(more_options_tab, "connections_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Number of connections:"));
    connections_spinBox = field(new QSpinBox(more_options_tab), "connections_spinBox", connections_label);
    // At least one connection, at most 64.
    connections_spinBox->setRange(1, 64);
    connections->addWidget(connections_label);
    connections->addWidget(connections_spinBox);
    times_row->addLayout(connections);
    layout->addLayout(times_row);
    layout->addStretch(1);

    add_link_tabWidget->addTab(more_options_tab, addlink_ui_tr::tr("More Options"));
}

void AddLinkWindow_Ui::buildAdvancedOptionsTab()
{
    advance_options_tab = named(new QWidget(add_link_tabWidget), "advance_options_tab");
    auto *layout = new QVBoxLayout(advance_options_tab);
    auto *grid = new QGridLayout();
    // Adds a label in column 0 and its line edit in column 1 of grid row at, storing both into the
    // referenced members.
    const auto row = [&](int at, QLabel *&row_label, QLineEdit *&line, const char *label_name, const char *text,
                         const char *line_name) {
        row_label = label(advance_options_tab, label_name, text);
        line = lineEdit(advance_options_tab, line_name, row_label);
        grid->addWidget(row_label, at, 0);
        grid->addWidget(line, at, 1);
    };
    row(0, referer_label, referer_lineEdit, "referer_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Referrer: "),
        "referer_lineEdit");
    row(1, header_label, header_lineEdit, "header_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Header: "),
        "header_lineEdit");
    row(2, user_agent_label, user_agent_lineEdit, "user_agent_label",
        QT_TRANSLATE_NOOP("addlink_ui_tr", "User agent: "), "user_agent_lineEdit");
    row(3, load_cookies_label, load_cookies_lineEdit, "load_cookies_label",
        QT_TRANSLATE_NOOP("addlink_ui_tr", "Load cookies: "), "load_cookies_lineEdit");
    row(4, checksum_label, checksum_lineEdit, "checksum_label", QT_TRANSLATE_NOOP("addlink_ui_tr", "Checksum: "),
        "checksum_lineEdit");
    checksum_lineEdit->setPlaceholderText(addlink_ui_tr::tr("sha-256:HEX, or the hex digits alone"));
    // The status label is hidden and wraps long text; it sits in row 5, column 1, right under the
    // checksum field.
    checksum_status_label = named(new QLabel(advance_options_tab), "checksum_status_label");
    checksum_status_label->setWordWrap(true);
    checksum_status_label->hide();
    grid->addWidget(checksum_status_label, 5, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    add_link_tabWidget->addTab(advance_options_tab, addlink_ui_tr::tr("Advanced Options"));
}

void AddLinkWindow_Ui::buildButtons()
{
    // The icon prefix is read once and shared by the three buttons.
    const QString icons = iconPrefix(settings_);
    auto *row = new QHBoxLayout();
    // The leading stretch right-aligns the buttons.
    row->addStretch(1);
    download_later_pushButton =
        button<QPushButton>(this, "download_later_pushButton", QT_TRANSLATE_NOOP("addlink_ui_tr", "Download Later"));
    download_later_pushButton->setIcon(themeIcon(icons, u"stop"_s));
    cancel_pushButton = button<QPushButton>(this, "cancel_pushButton", QT_TRANSLATE_NOOP("addlink_ui_tr", "Cancel"));
    cancel_pushButton->setIcon(themeIcon(icons, u"remove"_s));
    ok_pushButton = button<QPushButton>(this, "ok_pushButton", QT_TRANSLATE_NOOP("addlink_ui_tr", "OK"));
    ok_pushButton->setIcon(themeIcon(icons, u"ok"_s));
    row->addWidget(download_later_pushButton);
    row->addWidget(cancel_pushButton);
    row->addWidget(ok_pushButton);
    // The row goes into the window layout after the tab widget, so it sits below the tabs.
    window_verticalLayout->addLayout(row);
}

}  // namespace zdm::gui
