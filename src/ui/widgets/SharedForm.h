// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <memory>

/// The one window of its kind that the program keeps for its whole run: made
/// on first use and destroyed before the application object is, as widgets must be.
template <class Form>
class SharedForm {
public:
    static Form& get()
    {
        std::unique_ptr<Form>& form = slot();
        if (!form) {
            form = std::make_unique<Form>();
            static const bool registered = [] {
                qAddPostRoutine(destroy);
                return true;
            }();
            Q_UNUSED(registered);
        }
        return *form;
    }
    /// Destroys the window now; the next get() makes a new one.
    static void destroy() { slot().reset(); }

private:
    static std::unique_ptr<Form>& slot()
    {
        static std::unique_ptr<Form> form;
        return form;
    }
};
