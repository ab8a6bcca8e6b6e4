#include "platform/report/MotorInformes.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/report/Lienzo.h"
#include "platform/report/Tablas.h"

#include <QJSEngine>
#include <QRegularExpression>
#include <QUrl>

#include <condition_variable>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
/// Qt 6.4 moves the arguments of a tail call with a memcpy whose ranges overlap, which the C library allows.
extern "C" const char* __asan_default_suppressions() {
    return "interceptor_via_lib:libQt6Qml\n";
}
#endif

namespace ostrane {
namespace {

/// Calls a template with its one argument. Gives null, or what was thrown, which may be any value.
constexpr const char* Llamador = R"js(
(function (plantilla, lienzo, parametros, tablas) {
    const leer = (tabla, fila) => new Proxy({}, {
        get: (_, columna) => typeof columna === "string" ? tablas.valor(tabla, fila, columna) : undefined,
        has: (_, columna) => tablas.tiene(tabla, columna),
    });
    try {
        plantilla({
            lienzo,
            parametros,
            fila: tabla => leer(tabla, 0),
            filas: tabla => Array.from({ length: tablas.filas(tabla) }, (_, fila) => leer(tabla, fila)),
        });
        return null;
    } catch (fallo) {
        return fallo instanceof Error ? fallo : new Error(fallo);
    }
}))js";

/// Interrupts the interpreter unless the thread is destroyed within `plazo`.
std::jthread Vigilar(QJSEngine& js, std::chrono::milliseconds plazo) {
    return std::jthread([&js, plazo](std::stop_token fin) {
        std::mutex cerrojo;
        std::unique_lock espera(cerrojo);
        if (!std::condition_variable_any().wait_for(espera, fin, plazo, [&] { return fin.stop_requested(); }))
            js.setInterrupted(true);
    });
}

} // namespace

class MotorInformes::Interprete {
public:
    /// False once the template's file has changed: a module that was loaded cannot be loaded again.
    bool Sirve(const Encargo& encargo, const QByteArray& codigo) const {
        return kit_ == encargo.Kit && cargadas_.value(encargo.Plantilla, codigo) == codigo;
    }

    Informe Componer(const Encargo& encargo, const QByteArray& codigo, std::chrono::milliseconds plazo) {
        const std::jthread vigia = Vigilar(js_, plazo);
        if (kit_.isEmpty())
            js_.registerModule("kit", Importar(kit_ = encargo.Kit));
        const QJSValue plantilla = Importar(encargo.Plantilla).property("default");
        cargadas_[encargo.Plantilla] = codigo;

        Informe informe{.Plantilla = encargo.Plantilla, .Orientacion = encargo.Orientacion};
        Lienzo lienzo(informe, tipografia_);
        Tablas tablas(encargo.Tablas);
        const QJSValue fallo = llamador_.call(
            {plantilla, Prestar(lienzo), js_.toScriptValue(encargo.Parametros), Prestar(tablas)});
        if (!fallo.isNull() || js_.isInterrupted())
            throw Fallo(encargo.Plantilla, fallo);
        return informe;
    }

private:
    QJSValue Importar(const QString& ruta) {
        const QJSValue modulo = js_.importModule(ruta);
        if (modulo.isError() || !modulo.isObject() || js_.isInterrupted())
            throw Fallo(ruta, modulo);
        return modulo;
    }

    QJSValue Prestar(QObject& objeto) {
        QJSEngine::setObjectOwnership(&objeto, QJSEngine::CppOwnership);
        return js_.newQObject(&objeto);
    }

    /// Names the template and, where the interpreter tells it, the file and the line of the fault.
    Error Fallo(const QString& ruta, const QJSValue& causa) const {
        const QString plantilla = "La plantilla " + ruta;
        if (js_.isInterrupted())
            return Error(Error::Documento, plantilla + " no termina");
        QString archivo = causa.property("fileName").toString();
        int linea = causa.property("lineNumber").toInt();
        // What the program throws, for a missing column or a drawing off the page, tells its place only in
        // the stack: "funcion@archivo:linea", the innermost first.
        static const QRegularExpression Marco(R"(@(.+):(\d+)$)");
        for (const QString& marco : causa.property("stack").toString().split('\n'))
            if (const auto encontrado = Marco.match(marco);
                (linea <= 0 || archivo.isEmpty()) && encontrado.hasMatch()) {
                archivo = encontrado.captured(1);
                linea = encontrado.captured(2).toInt();
            }
        QString donde;
        if (linea > 0 && !archivo.isEmpty())
            donde = QString(" en la línea %1 de %2").arg(linea).arg(QUrl(archivo).fileName());
        return Error(Error::Documento, plantilla + " tiene un error" + donde + ": " + causa.toString());
    }

    QJSEngine js_;
    QJSValue llamador_ = js_.evaluate(Llamador);
    Tipografia tipografia_;
    QString kit_;
    QHash<QString, QByteArray> cargadas_;
};

MotorInformes::MotorInformes() : MotorInformes(std::chrono::seconds(20)) {}

MotorInformes::MotorInformes(std::chrono::milliseconds plazo) : plazo_(plazo) {}

MotorInformes::~MotorInformes() = default;

Informe MotorInformes::Componer(const Encargo& encargo) {
    if (!ExisteArchivo(encargo.Plantilla))
        throw Error(Error::ArchivoNoEncontrado, "No se encuentra la plantilla " + encargo.Plantilla);
    const QByteArray codigo = LeerArchivo(encargo.Plantilla);
    // The interpreter is kept only when the template ends well: a failure may leave it in any state.
    std::unique_ptr<Interprete> interprete = std::move(interprete_);
    if (!interprete || !interprete->Sirve(encargo, codigo))
        interprete = std::make_unique<Interprete>();
    Informe informe = interprete->Componer(encargo, codigo, plazo_);
    interprete_ = std::move(interprete);
    return informe;
}

} // namespace ostrane
