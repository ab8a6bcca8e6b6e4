#pragma once

#include "platform/os/Biblioteca.h"
#include "platform/report/MotorInformes.h"
#include "platform/report/VersionMotorInformes.h" // made by the build from the text of this contract

// Private to this folder.
//
// The JavaScript interpreter (QtQml, with QtNetwork under it) took a tenth of every start to load. Templates
// therefore run in a module, motor_informes.so beside the program, loaded with the first document. This
// header is its contract: the classes that cross between the module and the program.
namespace ostrane::motor_informes {

/// Changes with any change to this header or to those of the types it passes, as the build derives it.
inline constexpr std::uint64_t VersionContrato = OSTRANE_VERSION_MOTOR_INFORMES;

/// One interpreter, with the kit and the templates that it has loaded.
class Interprete {
public:
    virtual ~Interprete() = default;
    /// False once the template's file has changed: a module that was loaded cannot be loaded again.
    virtual bool Sirve(const Encargo& encargo, const QByteArray& codigo) const = 0;
    virtual Informe Componer(const Encargo& encargo, const QByteArray& codigo,
                             std::chrono::milliseconds plazo) = 0;
};

/// What the module offers.
class Fabrica {
public:
    virtual ~Fabrica() = default;
    /// A new interpreter, which the caller owns.
    virtual Interprete* Crear() = 0;
};

/// A new interpreter, from the module, which is loaded on the first call. Throws when it is missing,
/// damaged or of another version.
std::unique_ptr<Interprete> Crear();

} // namespace ostrane::motor_informes

/// The module's one entry point. Its object is the module's `Fabrica`, which lives until the process ends.
extern "C" ostrane::EntradaModulo ostrane_interprete();
