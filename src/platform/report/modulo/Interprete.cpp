#include "platform/report/Interprete.h"

#include "platform/os/Abrir.h"
#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/report/modulo/Lienzo.h"
#include "platform/report/modulo/Tablas.h"

#include <QDir>
#include <QFileInfo>
#include <QJSEngine>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <condition_variable>
#include <thread>

namespace ostrane::motor_informes {
namespace {

/// Calls a template with its one argument. Gives { respuesta } with what the template gave back, or
/// { fallo } with what it threw, which may be any value.
constexpr const char* Llamador = R"js(
(function (plantilla, lienzo, parametros, tablas) {
    const leer = (tabla, fila) => new Proxy({}, {
        get: (_, columna) => typeof columna === "string" ? tablas.valor(tabla, fila, columna) : undefined,
        has: (_, columna) => tablas.tiene(tabla, columna),
    });
    try {
        const respuesta = plantilla({
            lienzo,
            parametros,
            fila: tabla => leer(tabla, 0),
            filas: tabla => Array.from({ length: tablas.filas(tabla) }, (_, fila) => leer(tabla, fila)),
        });
        return { respuesta: respuesta === undefined ? null : respuesta };
    } catch (fallo) {
        return { fallo: fallo instanceof Error ? fallo : new Error(fallo) };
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

/// What a module imports by a path of its own folder or another: not "kit", which the program gives. The
/// engine reads them itself when the module is imported, and would wait for ever on a FIFO.
QStringList Importados(const QString& modulo, const QByteArray& codigo) {
    static const QRegularExpression Importacion(
        R"((?:\bimport|\bexport)\s*(?:[^'"();]*?\bfrom\s*)?['"]([^'"\n]+)['"]|\bimport\s*\(\s*['"]([^'"\n]+)['"])");
    QStringList rutas;
    for (const QRegularExpressionMatch& hallado : Importacion.globalMatch(QString::fromUtf8(codigo))) {
        const QString pedido = hallado.captured(1) + hallado.captured(2);
        if (pedido.startsWith("./") || pedido.startsWith("../") || pedido.startsWith('/'))
            rutas << QDir::cleanPath(QFileInfo(modulo).dir().absoluteFilePath(pedido));
    }
    return rutas;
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
        if (!plantilla.isCallable())
            throw Error(Error::Documento, "La plantilla " + encargo.Plantilla +
                                              " no exporta por defecto la función que dibuja el documento");
        cargadas_[encargo.Plantilla] = codigo;

        Informe informe{.Plantilla = encargo.Plantilla, .Orientacion = encargo.Orientacion};
        Lienzo lienzo(informe, tipografia_);
        Tablas tablas(encargo.Tablas);
        const QJSValue salida = llamador_.call(
            {plantilla, Prestar(lienzo), js_.toScriptValue(encargo.Parametros), Prestar(tablas)});
        const QJSValue fallo = salida.isError() ? salida : salida.property("fallo");
        if (!fallo.isUndefined() || js_.isInterrupted())
            throw Fallo(encargo.Plantilla, fallo);
        informe.Respuesta = salida.property("respuesta").toVariant().toMap();
        return informe;
    }

private:
    QJSValue Importar(const QString& ruta) {
        ExigirModulosNormales(ruta);
        const QJSValue modulo = js_.importModule(ruta);
        if (modulo.isError() || !modulo.isObject() || js_.isInterrupted())
            throw Fallo(ruta, modulo);
        return modulo;
    }

    /// Throws, naming the first, when `ruta` or a module that it leads to is there as no regular file. Each
    /// is looked at once for the life of the interpreter, which loads it only once too.
    void ExigirModulosNormales(const QString& ruta) {
        QStringList pendientes{ruta};
        while (!pendientes.isEmpty()) {
            const QString modulo = pendientes.takeFirst();
            if (mirados_.contains(modulo))
                continue;
            mirados_.insert(modulo);
            ExigirArchivoNormal(modulo);
            QByteArray codigo;
            // A module that is missing or cannot be read is named by the engine, as a fault of the template.
            if (Intentar([&] { codigo = LeerArchivo(modulo); }))
                pendientes << Importados(modulo, codigo);
        }
    }

    QJSValue Prestar(QObject& objeto) {
        QJSEngine::setObjectOwnership(&objeto, QJSEngine::CppOwnership);
        return js_.newQObject(&objeto);
    }

    /// Names the template, the line of the fault and its cause, in Spanish.
    Error Fallo(const QString& ruta, const QJSValue& causa) const {
        const QString plantilla = "La plantilla " + ruta;
        if (js_.isInterrupted())
            return Error(Error::Documento, plantilla + " no termina");
        return Error(Error::Documento,
                     plantilla + " tiene un error" + Lugar(ruta, causa) + ": " + Causa(causa));
    }

    /// " en la línea 3", in the template itself; " en la línea 3 de kit/hoja.mjs" when the fault lies in
    /// another file that no line of the template leads to. The interpreter gives the place of its own errors;
    /// for those that the program throws only the stack has it: "funcion@archivo:linea", innermost first.
    static QString Lugar(const QString& ruta, const QJSValue& causa) {
        const auto local = [](const QString& archivo) {
            const QUrl url(archivo);
            return url.isLocalFile() ? url.toLocalFile() : archivo;
        };
        QString archivo = local(causa.property("fileName").toString());
        int linea = causa.property("lineNumber").toInt();
        static const QRegularExpression Marco(R"(@(.+):(\d+)$)");
        for (const QString& marco : causa.property("stack").toString().split('\n'))
            if (const auto encontrado = Marco.match(marco); encontrado.hasMatch()) {
                const QString suyo = local(encontrado.captured(1));
                if (suyo == ruta || linea <= 0 || archivo.isEmpty()) {
                    archivo = suyo;
                    linea = encontrado.captured(2).toInt();
                }
                if (suyo == ruta)
                    break;
            }
        if (linea <= 0 || archivo.isEmpty())
            return {};
        const QString donde = QString(" en la línea %1").arg(linea);
        return archivo == ruta ? donde : donde + " de " + QFileInfo(ruta).dir().relativeFilePath(archivo);
    }

    /// The interpreter's own errors are in English and of a kind of their own; what the program, the kit or
    /// the template throws is already in the reader's words.
    static QString Causa(const QJSValue& causa) {
        const QString tipo = causa.property("name").toString();
        const QString texto = causa.property("message").toString();
        const auto nombre = [&](const char* patron) {
            const auto encontrado = QRegularExpression(patron).match(texto);
            return encontrado.hasMatch() ? encontrado.captured(1) : QString();
        };
        if (const QString modulo = nombre(R"(^Could not open module (\S+) for reading)"); !modulo.isEmpty())
            return "no se puede leer el módulo " + QUrl(modulo).toLocalFile();
        if (tipo == "SyntaxError") {
            QString falta = nombre(R"(^Expected token `([^\w\s]{1,3})')"), sobra;
            if (falta.isEmpty())
                sobra = nombre(R"(^Unexpected token `([^\w\s]{1,3})')");
            return "la sintaxis no es válida" + (!falta.isEmpty()   ? " (falta «" + falta + "»)"
                                                 : !sobra.isEmpty() ? " (sobra «" + sobra + "»)"
                                                                    : QString());
        }
        if (tipo == "ReferenceError")
            if (const QString cual = nombre(R"(^(\S+) is not defined)"); !cual.isEmpty())
                return "no existe nada llamado «" + cual + "»";
        if (tipo == "RangeError") {
            if (texto.contains("call stack"))
                return "la plantilla se llama a sí misma sin fin";
            if (texto.contains("out of range") || texto.startsWith("Invalid"))
                return "un número está fuera de lo admitido";
        }
        if (tipo == "TypeError") {
            QString cual = nombre(R"(^Property '(.+)' of object .* is not a function)");
            if (cual.isEmpty())
                cual = nombre(R"(^(\S+) is not a function)");
            if (!cual.isEmpty())
                return "«" + cual + "» no es una función";
            if (const QString pedido =
                    nombre(R"(^Cannot (?:call method|read property) '(.+)' of (?:undefined|null))");
                !pedido.isEmpty())
                return "«" + pedido + "» se ha pedido a un valor que no existe";
            if (const QString clase = nombre(R"(^(\S+) is not a constructor)"); !clase.isEmpty())
                return "«" + clase + "» no es una clase que se pueda crear con new";
            return "un valor no es del tipo que la plantilla esperaba";
        }
        if (tipo == "URIError" || tipo == "EvalError")
            return "un valor no es del tipo que la plantilla esperaba";
        return texto.isEmpty() ? causa.toString() : texto;
    }

    QJSEngine js_;
    QJSValue llamador_ = js_.evaluate(Llamador);
    Tipografia tipografia_;
    QString kit_;
    QHash<QString, QByteArray> cargadas_;
    QSet<QString> mirados_;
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
