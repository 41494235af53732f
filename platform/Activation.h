#pragma once

// Activation: which of the game's own windows is the active one, told the moment it changes, so
// that a run pauses and resumes with the main window.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

// Reports which of the program's own top-level forms is the active one, the moment it changes.
// Only registered forms count: message boxes, file dialogs and other programs neither activate
// nor deactivate anything. A change is delivered when a registered form is shown (it becomes
// active), when the active one is hidden (the most recently active registered form still
// visible, usually the main window, becomes active again) and when the window system activates
// another registered form (a click on it). Each change emits Deactivated(old form) and then
// Activated(new form).
class Activation : public QObject {
    Q_OBJECT
public:
    static Activation &Instance();

    void Register(QWidget *form);
    void Unregister(QWidget *form);
    // The active registered form, or nullptr.
    QWidget *ActiveForm() const { return active_; }

    // Test seam: act as if the window system activated form (a registered one).
    void ActivateForTest(QWidget *form) { MakeActive(form); }
    // Forgets every form (tests).
    void ResetForTest();

signals:
    void Activated(QWidget *form);
    void Deactivated(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Activation() = default;
    void MakeActive(QWidget *form);
    void FormHidden(QWidget *form);
    bool IsRegistered(QWidget *form) const;

    std::vector<QPointer<QWidget>> forms_;   // registered forms
    std::vector<QPointer<QWidget>> history_; // most recently active last
    QPointer<QWidget> active_;
};
