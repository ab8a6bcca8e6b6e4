#pragma once

#include "model/Edicion.h"
#include "support/Mando.h"
#include "support/Prueba.h"
#include "widgets/Disposicion.h"

#include <QApplication>
#include <QWindow>
#include <QtTest/qtestmouse.h>

#include <memory>

namespace ostrane {

/// A new project on a 400 V supply, with three main differentials foreseen.
class PruebaDeEditores : public Prueba {
protected:
    PruebaDeEditores() {
        edicion.Estado.ProyectoNuevo = true;
        modelo.Cabecera.TensionSuministro = 400;
        modelo.Cabecera.Numero1 = "3";
        modelo.Cabecera.ResistenciaTierra = "15"; // so that it can be saved
    }

    Edicion edicion;
    ModeloProyecto& modelo = edicion.Modelo;
};

inline void PonerCabecera(const Mando& editor, const QString& sistema) {
    editor.Pulsar(sistema);
    editor.Elegir("cboIntensidad", "40");
    editor.Elegir("cboSensibilidad", "30");
}

inline void PonerLinea(const Mando& editor, int fila, const QString& pia, const QString& longitud,
                       const QString& receptor = "ALUMBRADO") {
    editor.Elegir(Elemento("cboPia", fila), pia);
    editor.Elegir(Elemento("cboReceptor", fila), receptor);
    editor.Escribir(Elemento("txtLong", fila), longitud);
}

/// Accepts a differential with one line of 3,68 kW.
inline void AceptarConUnaLinea(const Mando& editor) {
    PonerCabecera(editor, "opt230");
    PonerLinea(editor, 0, "16", "20");
    editor.Pulsar("cmdAceptar");
}

inline void Cancelar(const Mando& ventana) {
    ventana.Pulsar("cmdCancelar");
}

/// Takes the focus out of a row of a differential, to the length of another.
inline void DejarLaFila(const Mando& editor, int fila) {
    editor.Tecla(Elemento("txtLong", fila == 0 ? 1 : 0), Qt::Key_End);
}

inline void EsperarAvisoDeCaida(const QString& titulo = "Info") {
    EsperarDialogo("frmCaidaTension", [titulo](Mando aviso) {
        EXPECT_EQ(aviso->windowTitle(), titulo);
        aviso->close();
    });
}

/// The texts of these controls, joined by " | ".
inline QString Textos(const Mando& ventana, const QStringList& controles) {
    QStringList textos;
    for (const QString& control : controles)
        textos << ventana.Texto(control);
    return textos.join(" | ");
}

inline bool EnRojo(const Mando& ventana, const QString& etiqueta) {
    return ventana.Control(etiqueta).palette().color(QPalette::WindowText) == Qt::red;
}

/// Presses a button with the mouse and lets it go, as a user does: a notice that comes up while the button is
/// held takes the release, and is then closed.
/// `luego` expects what the press then opens.
inline void PulsarConElRaton(const Mando& ventana, const QString& nombre, bool conAviso,
                             const std::function<void()>& luego = {},
                             Qt::MouseButton raton = Qt::LeftButton) {
    QWindow* marco = ventana->windowHandle();
    const QPoint donde = ventana.Control(nombre).mapTo(ventana.operator->(), QPoint(4, 4));
    QApplication::setActiveWindow(ventana.operator->());
    auto sujeto = std::make_shared<bool>(true);
    if (conAviso)
        EsperarDialogo("frmCaidaTension", [sujeto, raton](Mando aviso) {
            if (std::exchange(*sujeto, false))
                QTest::mouseRelease(aviso->windowHandle(), raton, {}, QPoint(4, 4));
            aviso->close();
        });
    if (luego)
        luego();
    QTest::mousePress(marco, raton, {}, donde);
    if (std::exchange(*sujeto, false))
        QTest::mouseRelease(marco, raton, {}, donde);
}

} // namespace ostrane
