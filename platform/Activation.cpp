// Activation's register of the game's own windows, their history, and the shows, hides and
// activations it turns into changes of the active window.
#include "platform/Activation.h"

#include <QEvent>
#include <algorithm>

Activation &Activation::Instance()
{
    static Activation *instance = new Activation();
    return *instance;
}

bool Activation::IsRegistered(QWidget *form) const
{
    return form && std::any_of(forms_.begin(), forms_.end(), [form](const QPointer<QWidget> &f) { return f == form; });
}

void Activation::Register(QWidget *form)
{
    if (!form || IsRegistered(form)) return;
    forms_.emplace_back(form);
    form->installEventFilter(this);
    if (form->isVisible() && !active_) MakeActive(form);
}

void Activation::Unregister(QWidget *form)
{
    if (!form) return;
    form->removeEventFilter(this);
    forms_.erase(std::remove(forms_.begin(), forms_.end(), QPointer<QWidget>(form)), forms_.end());
    history_.erase(std::remove(history_.begin(), history_.end(), QPointer<QWidget>(form)), history_.end());
    if (active_ == form) active_ = nullptr;
}

void Activation::ResetForTest()
{
    for (auto &f : forms_)
        if (f) f->removeEventFilter(this);
    forms_.clear();
    history_.clear();
    active_ = nullptr;
}

void Activation::MakeActive(QWidget *form)
{
    if (!IsRegistered(form) || active_ == form) return;
    QPointer<QWidget> old = active_;
    active_ = form;
    history_.erase(std::remove(history_.begin(), history_.end(), QPointer<QWidget>(form)), history_.end());
    history_.emplace_back(form);
    if (old) emit Deactivated(old);
    emit Activated(form);
}

void Activation::FormHidden(QWidget *form)
{
    if (active_ != form) return;
    // Activation goes back to the most recent of our forms still on the screen.
    for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
        QWidget *candidate = *it;
        if (candidate && candidate != form && candidate->isVisible()) {
            MakeActive(candidate);
            return;
        }
    }
    active_ = nullptr;
    emit Deactivated(form);
}

bool Activation::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *form = qobject_cast<QWidget *>(watched);
    if (form && IsRegistered(form)) {
        switch (event->type()) {
        case QEvent::Show:
            if (!form->testAttribute(Qt::WA_ShowWithoutActivating)) MakeActive(form);
            break;
        case QEvent::Hide: FormHidden(form); break;
        case QEvent::WindowActivate:
            // The window system may still hand the focus back to a form the game has just
            // hidden (the main window behind a closing menu, as the contextual help replaces
            // it): a hidden form never becomes the active one.
            if (form->isVisible()) MakeActive(form);
            break;
        case QEvent::Destroy: Unregister(form); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}
