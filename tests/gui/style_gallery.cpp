/*
 * Builds one main window that shows at the same time the widgets the style sheets paint: menus, a
 * tool bar, a status bar, inputs, buttons, check and radio boxes, a progress bar, a slider, a
 * frame, a tree, a table, a text edit and a calendar. Sample data puts each widget in a filled
 * state, such as a checked box, a partly filled bar and a selected table row. The constructor
 * builds everything in one pass and keeps the widgets that the style sheet tests sample in public
 * pointers. Every other widget is reached only through Qt parenting. The helpers return objects
 * already given a parent, so nothing here is deleted by hand.
 */
#include "style_gallery.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zdm::test {

namespace {

QPushButton *classButton(const QString &text, const char *style_class, bool enabled, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    // The object name adds "_off" for disabled buttons, so "danger" and "danger_off" can be told
    // apart in failure messages. The dynamic "class" property is the same for both, so one
    // property selector matches the enabled and the disabled form.
    button->setObjectName(QString::fromLatin1(style_class) + (enabled ? u""_s : u"_off"_s));
    button->setProperty("class", QString::fromLatin1(style_class));
    button->setEnabled(enabled);
    return button;
}

// Three columns. The first item of each row is checkable, so the table also draws check
// indicators. Rows are appended in the listed order, so row 0 is "debian.iso", the row selected
// later.
QStandardItemModel *downloadsModel(QObject *parent)
{
    auto *model = new QStandardItemModel(0, 3, parent);
    model->setHorizontalHeaderLabels({u"File Name"_s, u"Status"_s, u"Size"_s});
    const QList<QStringList> rows = {{u"debian.iso"_s, u"downloading"_s, u"628 MiB"_s},
                                     {u"notes.pdf"_s, u"complete"_s, u"2 MiB"_s},
                                     {u"song.ogg"_s, u"paused"_s, u"5 MiB"_s}};
    for (const QStringList &row : rows) {
        QList<QStandardItem *> items;
        for (const QString &text : row)
            items << new QStandardItem(text);
        items.first()->setCheckable(true);
        model->appendRow(items);
    }
    return model;
}

// A two-level tree with two children under the first top-level item, plus one more top-level item.
// expandAll shows the tree open.
QStandardItemModel *categoriesModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    model->setHorizontalHeaderLabels({u"Categories"_s});
    auto *all = new QStandardItem(u"All Downloads"_s);
    all->appendRow(new QStandardItem(u"Single Downloads"_s));
    all->appendRow(new QStandardItem(u"Scheduled Downloads"_s));
    model->appendRow(all);
    model->appendRow(new QStandardItem(u"Night queue"_s));
    return model;
}

}  // namespace

StyleGallery::StyleGallery()
{
    // A fixed starting size keeps the layout, and so the sampled pixel positions, the same for
    // both schemes.
    resize(960, 700);
    QMenu *file_menu = menuBar()->addMenu(u"&File"_s);
    file_menu->addAction(u"Add New Download Link..."_s);
    QAction *tray = file_menu->addAction(u"Show tray icon"_s);
    tray->setCheckable(true);
    tray->setChecked(true);
    menuBar()->addMenu(u"&Help"_s);
    QToolBar *tool_bar = addToolBar(u"Downloads"_s);
    tool_bar->addAction(u"Resume"_s);
    tool_bar->addAction(u"Pause"_s);
    tool_bar->addSeparator();
    tool_bar->addAction(u"Stop"_s);
    statusBar()->addWidget(new QLabel(u"3 downloads, 1 running"_s, statusBar()));

    auto *tabs = new QTabWidget(this);
    auto *page = new QWidget(tabs);
    tabs->addTab(page, u"Widgets"_s);
    auto *calendar_page = new QCalendarWidget(tabs);
    tabs->addTab(calendar_page, u"Calendar"_s);
    setCentralWidget(tabs);

    auto *columns = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    columns->addLayout(left, 1);

    // group, label and line_edit are kept in members because the tests read their palettes or
    // pixels.
    group = new QGroupBox(u"Download"_s, page);
    auto *form = new QVBoxLayout(group);
    label = new QLabel(u"Link:"_s, group);
    line_edit = new QLineEdit(group);
    line_edit->setAccessibleName(u"Link"_s);
    // The minimum width leaves room for the tests to sample the background 8 px from the right
    // edge, clear of the border.
    line_edit->setMinimumWidth(160);
    auto *combo = new QComboBox(group);
    combo->addItems({u"Single Downloads"_s, u"Night queue"_s});
    combo->setAccessibleName(u"Queue"_s);
    auto *spin = new QSpinBox(group);
    spin->setAccessibleName(u"Connections"_s);
    auto *when = new QDateTimeEdit(group);
    when->setAccessibleName(u"Start time"_s);
    form->addWidget(label);
    form->addWidget(line_edit);
    form->addWidget(combo);
    form->addWidget(spin);
    form->addWidget(when);
    left->addWidget(group);

    auto *checks = new QHBoxLayout;
    checked = new QCheckBox(u"Remember"_s, page);
    checked->setChecked(true);
    auto *unchecked = new QCheckBox(u"Shut down"_s, page);
    auto *radio = new QRadioButton(u"Now"_s, page);
    radio->setChecked(true);
    auto *later = new QRadioButton(u"Later"_s, page);
    // The list mixes QCheckBox and QRadioButton pointers, so the element type QWidget* is written
    // out. A braced list of mixed types cannot be deduced.
    for (QWidget *widget : std::initializer_list<QWidget *>{checked, unchecked, radio, later})
        checks->addWidget(widget);
    left->addLayout(checks);

    button = new QPushButton(u"OK"_s, page);
    left->addWidget(button);
    auto *classes = new QHBoxLayout;
    danger = classButton(u"Delete"_s, "danger", true, page);
    warning = classButton(u"Stop"_s, "warning", true, page);
    success = classButton(u"Start"_s, "success", true, page);
    danger_off = classButton(u"Delete"_s, "danger", false, page);
    warning_off = classButton(u"Stop"_s, "warning", false, page);
    success_off = classButton(u"Start"_s, "success", false, page);
    // All six are QPushButton*, so here the list's type is deduced.
    for (QPushButton *b : {danger, warning, success, danger_off, warning_off, success_off})
        classes->addWidget(b);
    left->addLayout(classes);

    progress = new QProgressBar(page);
    // At 60 percent the bar's chunk starts at the left edge, where the tests sample it.
    progress->setValue(60);
    progress->setAccessibleName(u"Progress"_s);
    left->addWidget(progress);
    auto *slider = new QSlider(Qt::Horizontal, page);
    slider->setValue(40);
    slider->setAccessibleName(u"Speed limit"_s);
    left->addWidget(slider);
    frame = new QFrame(page);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setMinimumHeight(40);
    left->addWidget(frame);
    // Nothing is painted on blank, and it takes the column's stretch, so its centre shows only the
    // window background.
    blank = new QWidget(page);
    blank->setMinimumHeight(40);
    left->addWidget(blank, 1);

    auto *splitter = new QSplitter(Qt::Vertical, page);
    auto *tree = new QTreeView(splitter);
    tree->setModel(categoriesModel(tree));
    tree->expandAll();
    table = new QTableView(splitter);
    table->setModel(downloadsModel(table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Row 0 is selected up front, so the selection colour is painted without any user input.
    table->selectRow(0);
    auto *text = new QTextEdit(splitter);
    text->setPlainText(u"2026-12-15 02:12:33,123 - downloads - INFO - started\n"_s.repeated(30));
    // The splitter gets the same stretch factor as the left column, so the two halves share the
    // width equally.
    columns->addWidget(splitter, 1);
}

}  // namespace zdm::test
