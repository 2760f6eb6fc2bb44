/*
 * Builds the log window's form: a tab widget of three read-only text panes, each made by
 * addLogTab, above a row of five buttons pushed to the trailing edge by a leading stretch. The
 * locale is applied from the settings before any child widget exists, and the button icons use the
 * icon prefix read from the same settings. The widgets sit in protected members for a subclass to
 * fill and connect; settings_ is a reference, so the settings object must outlive the window.
 */
#include "forms/log_window_ui.h"

#include "resources/resources.h"
#include "resources/translation_contexts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace zdm::gui {

namespace {

// Creates a tab page holding a single read-only text edit; the page comes back through `tab`, the
// edit as the result, and the title serves as both tab label and the edit's accessible name.
QTextEdit *addLogTab(QTabWidget *tabs, QWidget *&tab, const char *tab_name, const char *edit_name,
                     const QString &title)
{
    tab = new QWidget(tabs);
    tab->setObjectName(QString::fromLatin1(tab_name));
    auto *layout = new QVBoxLayout(tab);
    auto *edit = new QTextEdit(tab);
    edit->setObjectName(QString::fromLatin1(edit_name));
    edit->setReadOnly(true);
    edit->setAccessibleName(title);
    layout->addWidget(edit);
    tabs->addTab(tab, title);
    return edit;
}

QPushButton *addButton(QWidget *parent, QHBoxLayout *row, const char *name, const QString &text,
                       const QString &icon_prefix, const QString &icon)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(text);
    // An empty icon name leaves the button without an icon, which is how the clear button is
    // built.
    if (!icon.isEmpty())
        button->setIcon(themeIcon(icon_prefix, icon));
    row->addWidget(button);
    return button;
}

}  // namespace

LogWindow_Ui::LogWindow_Ui(QSettings &settings, QWidget *parent) : QWidget(parent), settings_(settings)
{
    setObjectName(QStringLiteral("LogWindow_Ui"));
    // Applied to the window itself before any child widget is created.
    applyLocale(*this, settings_);
    setMinimumSize(620, 300);
    setWindowTitle(log_window_ui_tr::tr("Zelvaronix Log"));
    setWindowIcon(windowIcon());

    verticalLayout = new QVBoxLayout(this);
    log_tabWidget = new QTabWidget(this);
    log_tabWidget->setObjectName(QStringLiteral("log_tabWidget"));
    log_tabWidget->setAccessibleName(log_window_ui_tr::tr("Zelvaronix Log"));
    initialization_text_edit =
        addLogTab(log_tabWidget, initialization_tab, "initialization_tab", "initialization_text_edit",
                  log_window_ui_tr::tr("Initialization and information"));
    downloads_text_edit = addLogTab(log_tabWidget, downloads_tab, "downloads_tab", "downloads_text_edit",
                                    log_window_ui_tr::tr("Downloads"));
    errors_text_edit = addLogTab(log_tabWidget, errors_tab, "errors_tab", "errors_text_edit",
                                 log_window_ui_tr::tr("Errors and warnings"));
    verticalLayout->addWidget(log_tabWidget);

    const QString prefix = iconPrefix(settings_);
    auto *row = new QHBoxLayout();
    // The stretch goes in first, so the buttons gather at the end of the row.
    row->addStretch(1);
    clear_log_pushButton =
        addButton(this, row, "clear_log_pushButton", log_window_ui_tr::tr("Clear Log Messages"), prefix, QString());
    refresh_log_pushButton = addButton(this, row, "refresh_log_pushButton",
                                       log_window_ui_tr::tr("Refresh Log Messages"), prefix, QStringLiteral("refresh"));
    report_pushButton = addButton(this, row, "report_pushButton", log_window_ui_tr::tr("Report Issue"), prefix,
                                  QStringLiteral("about"));
    copy_log_pushButton =
        addButton(this, row, "copy_log_pushButton", log_window_ui_tr::tr("Copy Selected to Clipboard"), prefix,
                  QStringLiteral("clipboard"));
    close_pushButton =
        addButton(this, row, "close_pushButton", log_window_ui_tr::tr("Close"), prefix, QStringLiteral("remove"));
    verticalLayout->addLayout(row);
}

}  // namespace zdm::gui
