#pragma once

#include "platform/report/Informe.h"
#include "platform/sql/Filas.h"

#include <QVariantMap>

#include <chrono>
#include <memory>

namespace ostrane::motor_informes {
class Interprete;
}

namespace ostrane {

/// A template and all that it is given.
struct Encargo {
    QString Plantilla; ///< full path of a JavaScript module, whose default export draws the document
    QString Kit;       ///< full path of the module that templates import as "kit", wherever they lie
    QPageLayout::Orientation Orientacion = QPageLayout::Portrait;
    QVariantMap Parametros;
    std::vector<Filas> Tablas; ///< the template's tables 1, 2...
};

/// Runs templates, which have no access to files or the network. It costs nothing until the first document;
/// from then on the interpreter, the kit and each template are loaded once.
class MotorInformes {
public:
    MotorInformes();
    /// A template that has not ended within `plazo` is stopped.
    explicit MotorInformes(std::chrono::milliseconds plazo);
    ~MotorInformes();

    /// Throws when the template is missing, is broken, throws or does not end. That leaves no trace in the
    /// next document.
    Informe Componer(const Encargo& encargo);

private:
    std::chrono::milliseconds plazo_;
    std::unique_ptr<motor_informes::Interprete> interprete_;
};

} // namespace ostrane
