#ifndef FORMRIG_H
#define FORMRIG_H

#include "testerrig.h"

// One test form on top of the rig, connected the way the main window
// connects every test form. Tests drive its widgets and watch the fake.
template <class Form>
struct FormRig : TesterRig {
    Form* form = nullptr;

    explicit FormRig(const QString& preferred)
        : TesterRig(preferred)
    {
        form = new Form(&dev, nullptr);
        QObject::connect(&proto, SIGNAL(status_upd()), form, SLOT(status_upd()));
        QObject::connect(&proto, SIGNAL(res_rcv(ushort)), form, SLOT(res_rcv(ushort)));
        QObject::connect(form, SIGNAL(start_test(ushort)), &proto, SLOT(start_test(ushort)));
        QObject::connect(form, SIGNAL(gs_cfg(ushort)), &proto, SLOT(gs_cfg(ushort)));
        QObject::connect(&proto, SIGNAL(cfg_rcv(ushort)), form, SLOT(cfg_rcv(ushort)));
    }
    ~FormRig() { delete form; }

    // What the main window does on Process A/B.
    void switchProcess(quint8 process)
    {
        dev.process = process;
        QMetaObject::invokeMethod(form, "switch_proc", Q_ARG(uchar, process));
    }
};

#endif // FORMRIG_H
