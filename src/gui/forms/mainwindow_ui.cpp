// The main window's widgets: the side panel with the category tree and the
// queue panel, the download list and the video job panel below it.

#include "forms/mainwindow_ui.h"

#include "forms/form_widgets.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

using form::frame;
using form::named;
using form::timeEdit;

// Takes the untranslated source text, which callers mark with QT_TRANSLATE_NOOP for extraction,
// and translates it here in the mainwindow_ui_tr context; the accessible name collapses line
// breaks and runs of blanks, so "Download bottom of\n the list first" is read as one line.
QCheckBox *checkBox(QWidget *parent, const char *name, const char *text)
{
    auto *box = named(new QCheckBox(mainwindow_ui_tr::tr(text), parent), name);
    box->setAccessibleName(box->text().simplified());
    return box;
}

}  // namespace

MainWindow_Ui::MainWindow_Ui(QSettings &settings, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(u"MainWindow"_s);
    // icons is stored first so later steps can use it; setActionIcons runs last with it, after
    // buildActions and the other builders.
    icons = iconPrefix(settings);
    applyLocale(*this, settings);
    setWindowTitle(mainwindow_ui_tr::tr("Zelvaronix Download Manager"));
    setWindowIcon(gui::windowIcon());
    setAcceptDrops(true);

    auto *central = named(new QWidget(this), "centralwidget");
    auto *central_layout = new QHBoxLayout(central);
    // No bottom margin, so the splitter reaches the bottom edge of the central widget.
    central_layout->setContentsMargins(4, 4, 4, 0);
    horizontal_splitter = named(new QSplitter(Qt::Horizontal, central), "horizontal_splitter");
    // Neither pane can be dragged down to zero width.
    horizontal_splitter->setChildrenCollapsible(false);
    central_layout->addWidget(horizontal_splitter);
    setCentralWidget(central);

    // buildSidePanel fills category_tree_qwidget, which becomes the splitter's first pane on the
    // next line, ahead of the table area.
    buildSidePanel(settings);
    horizontal_splitter->addWidget(category_tree_qwidget);
    horizontal_splitter->addWidget(buildTableArea(settings));
    // Extra width is shared between the side panel and the table area in a 3 to 10 ratio.
    horizontal_splitter->setStretchFactor(0, 3);
    horizontal_splitter->setStretchFactor(1, 10);

    buildActions();
    buildMenus();
    buildToolBars(settings);
    buildShortcuts(settings);

    statusbar = named(new QStatusBar(this), "statusbar");
    setStatusBar(statusbar);
    statusbar->showMessage(mainwindow_ui_tr::tr("Zelvaronix Download Manager"));
    setActionIcons(icons);
}

void MainWindow_Ui::buildSidePanel(QSettings &settings)
{
    // Container for the tree and the queue panel; the tree gets stretch 1, so it takes whatever
    // height the queue panel leaves.
    category_tree_qwidget = named(new QWidget(this), "category_tree_qwidget");
    auto *layout = new QVBoxLayout(category_tree_qwidget);
    layout->setContentsMargins(0, 0, 0, 0);

    category_tree = named(new CategoryTreeView(settings, category_tree_qwidget), "category_tree");
    category_tree->setAccessibleName(mainwindow_ui_tr::tr("Category"));
    category_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The model is parented to the tree, so it is deleted with it; its single column's header is
    // the centred "Category" text.
    category_tree_model = named(new QStandardItemModel(category_tree), "category_tree_model");
    auto *header_item = new QStandardItem(mainwindow_ui_tr::tr("Category"));
    header_item->setTextAlignment(Qt::AlignCenter);
    category_tree_model->setHorizontalHeaderItem(0, header_item);
    category_tree->setModel(category_tree_model);
    // The one column stretches across the whole width of the tree.
    category_tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Parented to the window, not to the tree it serves; tablewidget_menu below is built the same
    // way.
    category_tree_menu = named(new QMenu(this), "category_tree_menu");
    layout->addWidget(category_tree, 1);

    queue_panel_widget = named(new QWidget(category_tree_qwidget), "queue_panel_widget");
    auto *queue_layout = new QVBoxLayout(queue_panel_widget);
    // Margins of 50 px on both sides keep the button and panel narrower than the side panel.
    queue_layout->setContentsMargins(50, 0, 50, 0);
    // Starts with the text "Hide Options", matching a queue panel that is built visible.
    queue_panel_show_button =
        named(new QPushButton(mainwindow_ui_tr::tr("Hide Options"), queue_panel_widget), "queue_panel_show_button");
    queue_panel_show_button->setAccessibleName(queue_panel_show_button->text());
    queue_layout->addWidget(queue_panel_show_button);
    queue_layout->addWidget(buildQueuePanel());
    layout->addWidget(queue_panel_widget);
}

QWidget *MainWindow_Ui::buildQueuePanel()
{
    // A raised styled frame grouping the queue options into start and end time, speed and
    // after-download, and keep-awake.
    queue_panel_widget_frame = named(new QFrame(queue_panel_widget), "queue_panel_widget_frame");
    queue_panel_widget_frame->setFrameShape(QFrame::StyledPanel);
    queue_panel_widget_frame->setFrameShadow(QFrame::Raised);
    auto *layout = new QVBoxLayout(queue_panel_widget_frame);

    start_end_frame = frame(queue_panel_widget_frame, "start_end_frame");
    auto *start_end = new QVBoxLayout(start_end_frame);
    start_end->setContentsMargins(0, 0, 0, 0);
    start_checkBox = checkBox(start_end_frame, "start_checkBox", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Start Time"));
    start_frame = frame(start_end_frame, "start_frame");
    auto *start_layout = new QHBoxLayout(start_frame);
    // Each time editor takes the translated text of its check box as accessible name.
    start_time_qDataTimeEdit = timeEdit(start_frame, "start_time_qDataTimeEdit", start_checkBox->text());
    start_layout->addWidget(start_time_qDataTimeEdit);
    end_checkBox = checkBox(start_end_frame, "end_checkBox", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "End Time"));
    end_frame = frame(start_end_frame, "end_frame");
    auto *end_layout = new QHBoxLayout(end_frame);
    end_time_qDateTimeEdit = timeEdit(end_frame, "end_time_qDateTimeEdit", end_checkBox->text());
    end_layout->addWidget(end_time_qDateTimeEdit);
    reverse_checkBox = checkBox(start_end_frame, "reverse_checkBox",
                                QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Download bottom of\n the list first"));
    // Added in this order, each check box followed by its frame, so each time editor sits under
    // the box that names it.
    for (QWidget *widget : {static_cast<QWidget *>(start_checkBox), static_cast<QWidget *>(start_frame),
                            static_cast<QWidget *>(end_checkBox), static_cast<QWidget *>(end_frame),
                            static_cast<QWidget *>(reverse_checkBox)})
        start_end->addWidget(widget);
    layout->addWidget(start_end_frame);

    limit_after_frame = frame(queue_panel_widget_frame, "limit_after_frame");
    auto *limit_after = new QVBoxLayout(limit_after_frame);
    limit_after->setContentsMargins(0, 0, 0, 0);
    limit_frame = frame(limit_after_frame, "limit_frame");
    auto *limit_layout = new QVBoxLayout(limit_frame);
    limit_dial = named(new QDial(limit_frame), "limit_dial");
    // Range 0 to 10, giving eleven notch positions.
    limit_dial->setRange(0, 10);
    limit_dial->setNotchesVisible(true);
    limit_dial->setAccessibleName(mainwindow_ui_tr::tr("Speed"));
    // Created without text; nothing in this file fills it.
    limit_label = named(new QLabel(limit_frame), "limit_label");
    limit_label->setAlignment(Qt::AlignCenter);
    limit_layout->addWidget(limit_dial);
    limit_layout->addWidget(limit_label);
    limit_after->addWidget(limit_frame);
    after_checkBox =
        checkBox(limit_after_frame, "after_checkBox", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "After download"));
    limit_after->addWidget(after_checkBox);
    after_frame = frame(limit_after_frame, "after_frame");
    auto *after_layout = new QVBoxLayout(after_frame);
    after_comboBox = named(new QComboBox(after_frame), "after_comboBox");
    // Only one after-download action, "Shut Down", is offered here.
    after_comboBox->addItem(mainwindow_ui_tr::tr("Shut Down"));
    // The combo box is named for a screen reader by the check box's text.
    after_comboBox->setAccessibleName(after_checkBox->text());
    after_pushButton = named(new QPushButton(mainwindow_ui_tr::tr("Apply"), after_frame), "after_pushButton");
    after_pushButton->setAccessibleName(after_pushButton->text());
    after_layout->addWidget(after_comboBox);
    after_layout->addWidget(after_pushButton);
    limit_after->addWidget(after_frame);
    layout->addWidget(limit_after_frame);

    keep_awake_checkBox = checkBox(queue_panel_widget_frame, "keep_awake_checkBox",
                                   QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Keep System Awake!"));
    // A rich-text tool tip; as HTML, the long run of blanks inside the sentence shows as a single
    // space.
    keep_awake_checkBox->setToolTip(mainwindow_ui_tr::tr(
        "<html><head/><body><p>This option will prevent the system from going to sleep.            It is "
        "necessary if your power manager is suspending the system automatically. </p></body></html>"));
    layout->addWidget(keep_awake_checkBox);
    return queue_panel_widget_frame;
}

QWidget *MainWindow_Ui::buildTableArea(QSettings &settings)
{
    // A vertical splitter with the download list above the video job panel.
    auto *area = named(new QWidget(horizontal_splitter), "table_area");
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    vertical_splitter = named(new QSplitter(Qt::Vertical, area), "vertical_splitter");
    vertical_splitter->setChildrenCollapsible(false);
    layout->addWidget(vertical_splitter);

    download_table = named(new DownloadTableWidget(settings, vertical_splitter), "download_table");
    download_table->setAccessibleName(mainwindow_ui_tr::tr("Download list"));
    tablewidget_menu = named(new QMenu(this), "tablewidget_menu");
    // sendMenu is a submenu of the table's context menu.
    sendMenu = named(new QMenu(mainwindow_ui_tr::tr("Send to"), tablewidget_menu), "sendMenu");
    vertical_splitter->addWidget(download_table);

    video_finder_widget = named(new QWidget(vertical_splitter), "video_finder_widget");
    auto *video_layout = new QHBoxLayout(video_finder_widget);
    muxing_pushButton =
        named(new QPushButton(mainwindow_ui_tr::tr("Start Mixing"), video_finder_widget), "muxing_pushButton");
    muxing_pushButton->setAccessibleName(muxing_pushButton->text());
    video_layout->addWidget(muxing_pushButton);
    video_layout->addSpacing(20);
    auto *files = new QVBoxLayout();
    video_label =
        named(new QLabel(mainwindow_ui_tr::tr("<b>Video File Status: </b>"), video_finder_widget), "video_label");
    audio_label =
        named(new QLabel(mainwindow_ui_tr::tr("<b>Audio File Status: </b>"), video_finder_widget), "audio_label");
    files->addWidget(video_label);
    files->addWidget(audio_label);
    video_layout->addLayout(files);
    auto *states = new QVBoxLayout();
    video_finder_status_label =
        named(new QLabel(mainwindow_ui_tr::tr("<b>Status: </b>"), video_finder_widget), "video_finder_status_label");
    muxing_status_label =
        named(new QLabel(mainwindow_ui_tr::tr("<b>Mixing status: </b>"), video_finder_widget), "muxing_status_label");
    states->addWidget(video_finder_status_label);
    states->addWidget(muxing_status_label);
    video_layout->addLayout(states);
    video_layout->addStretch(1);
    vertical_splitter->addWidget(video_finder_widget);
    // The video panel starts hidden, so the download list fills the splitter until the panel is
    // shown.
    video_finder_widget->hide();
    return area;
}

}  // namespace zdm::gui
