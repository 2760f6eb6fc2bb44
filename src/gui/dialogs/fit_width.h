#pragma once
// A window that is never narrower than its layout needs, so that no button
// text or tab is cut, in any language, font or colour scheme.

#include <QEvent>
#include <QLayout>
#include <QObject>
#include <QWidget>

#include <algorithm>

namespace zdm::gui {

// Sets the minimum width of `window` to the larger of `floor` and its
// layout's minimum width, now and each time its layout is redone (a style
// sheet, font or text changed).
inline void keepMinimumWidthFitting(QWidget &window, int floor)
{
    class Keeper : public QObject {
    public:
        Keeper(QWidget &window, int floor) : QObject(&window), floor_(floor) { fit(window); }

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::LayoutRequest)
                fit(static_cast<QWidget &>(*watched));
            return false;
        }

    private:
        void fit(QWidget &window) const
        {
            QLayout *layout = window.layout();
            if (!layout)
                return;
            const int width = std::max(floor_, layout->minimumSize().width());
            if (width != window.minimumWidth())
                window.setMinimumWidth(width);
        }

        int floor_;
    };
    window.installEventFilter(new Keeper(window, floor));
}

}  // namespace zdm::gui
