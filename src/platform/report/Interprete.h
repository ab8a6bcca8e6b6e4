#pragma once

#include "platform/report/MotorInformes.h"

// Private to this folder.
//
// The JavaScript interpreter (QtQml, with QtNetwork under it) took a tenth of every start to load. Templates
// therefore run in a module, motor_informes.so beside the program, loaded with the first document.
namespace ostrane::motor_informes {

/// One interpreter, with the kit and the templates that it has loaded.
class Interprete {
public:
    virtual ~Interprete() = default;
    /// False once the template's file has changed: a module that was loaded cannot be loaded again.
    virtual bool Sirve(const Encargo& encargo, const QByteArray& codigo) const = 0;
    virtual Informe Componer(const Encargo& encargo, const QByteArray& codigo,
                             std::chrono::milliseconds plazo) = 0;
};

/// A new interpreter, from the module, which is loaded on the first call. Throws when it is missing.
std::unique_ptr<Interprete> Crear();

} // namespace ostrane::motor_informes

/// The module's one entry point: a new interpreter, which the caller owns.
extern "C" ostrane::motor_informes::Interprete* ostrane_interprete();
