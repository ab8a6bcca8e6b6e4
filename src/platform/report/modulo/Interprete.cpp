#include "platform/report/Interprete.h"

#include "platform/os/Error.h"
#include "platform/report/modulo/Lienzo.h"
#include "platform/report/modulo/Tablas.h"

#include <QJSEngine>
#include <QRegularExpression>
#include <QUrl>

#include <condition_variable>
#include <thread>

namespace ostrane::motor_informes {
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

class InterpreteQml : public Interprete {
public:
    bool Sirve(const Encargo& encargo, const QByteArray& codigo) const override {
        return kit_ == encargo.Kit && cargadas_.value(encargo.Plantilla, codigo) == codigo;
    }

    Informe Componer(const Encargo& encargo, const QByteArray& codigo,
                     std::chrono::milliseconds plazo) override {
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

} // namespace
} // namespace ostrane::motor_informes

extern "C" OSTRANE_ENTRADA ostrane::EntradaModulo ostrane_interprete() {
    using namespace ostrane::motor_informes;
    static struct : Fabrica {
        Interprete* Crear() override { return new InterpreteQml; }
    } fabrica;
    return {VersionContrato, static_cast<Fabrica*>(&fabrica)};
}
