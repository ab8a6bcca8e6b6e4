#pragma once

#include "platform/report/Informe.h"
#include "platform/report/Sello.h"
#include "platform/report/modulo/Estilo.h"

#include <QJSValue>
#include <QObject>

namespace ostrane {

/// What a template draws on, in millimetres; rpt/README.md describes the calls and their styles. It only
/// records, so nothing reaches a file or a printer before the template has ended well. What would fall
/// off the page or into the stamp's corner fails the template, saying what it was and where.
class Lienzo : public QObject {
    Q_OBJECT
    Q_PROPERTY(double ancho READ Ancho CONSTANT)
    Q_PROPERTY(double alto READ Alto CONSTANT)
    Q_PROPERTY(double anchoSello READ AnchoSello CONSTANT)
    Q_PROPERTY(double altoSello READ AltoSello CONSTANT)

public:
    /// Adds the first page to `informe`.
    Lienzo(Informe& informe, Tipografia& tipografia);

    double Ancho() const { return informe_.Tamano(QPageLayout::Millimeter).width(); }
    double Alto() const { return informe_.Tamano(QPageLayout::Millimeter).height(); }
    static double AnchoSello() { return EsquinaDelSello.width(); }
    static double AltoSello() { return EsquinaDelSello.height(); }

    Q_INVOKABLE void linea(const QJSValue& puntos, const QJSValue& estilo = {});
    Q_INVOKABLE void rectangulo(double x, double y, double ancho, double alto, const QJSValue& estilo = {});
    Q_INVOKABLE void elipse(double x, double y, double radioX, double radioY, const QJSValue& estilo = {});
    /// Gives the height that the text took.
    Q_INVOKABLE double texto(const QJSValue& contenido, double x, double y, double ancho, double alto,
                             const QJSValue& estilo = {});
    Q_INVOKABLE double altoDe(const QJSValue& contenido, double ancho, const QJSValue& estilo = {});
    Q_INVOKABLE double anchoDe(const QJSValue& contenido, const QJSValue& estilo = {});
    Q_INVOKABLE void nuevaPagina();

private:
    /// False, with the template failed, for a measure that is no number or a drawing without end.
    bool Admitir(double sumaDeMedidas);
    /// False, with the template failed, for ink at `caja` that leaves the page or enters the stamp's corner.
    bool Situar(const QRectF& caja, const QString& que);
    void Trazar(const QPainterPath& contorno, const Estilo& estilo);

    Informe& informe_;
    Tipografia& tipografia_;
    EstilosRecientes estilos_;
    int llamadas_ = 0;
};

} // namespace ostrane
