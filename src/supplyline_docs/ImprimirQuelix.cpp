#include "supplyline_docs/ImprimirQuelix.h"

#include "design_report/Quelix.h"
#include "platform/os/Regional.h"
#include "supplyline_reports/FormulariosDaz.h"

namespace ostrane {
namespace {

bool ImprimirHojas(const FormularioInforme& formulario, const std::function<void(int hoja)>& preparar,
                   Entorno& entorno, TrabajoImpresion& trabajo, Peticion peticion, int copias,
                   const QString& carpeta, int hojas) {
    bool todas = true;
    for (peticion.Hoja = 1; peticion.Hoja <= hojas; ++peticion.Hoja) {
        preparar(peticion.Hoja);
        ++trabajo.NumPagina;
        todas &= formulario.ImprimirReport(entorno, trabajo, peticion, copias, carpeta);
        if (!EnBlanco(carpeta))
            trabajo.ListaPdf << formulario.RutaPdf(trabajo, peticion, carpeta);
    }
    return todas;
}

} // namespace

bool ImprimirQuelix2(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas) {
    ConexionesDatos& datos = entorno.Conexiones;
    const auto preparar = [&](int hoja) {
        PrepararQuelix2(datos.ConexionBD, datos.ConexionDaz, peticion.Proyecto, peticion.Daz, hoja);
    };
    return ImprimirHojas(frmRptImprimirQuelix2, preparar, entorno, trabajo, peticion, copias, carpeta, hojas);
}

bool ImprimirQuelix3(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas) {
    BaseDatos& daz = entorno.Conexiones.ConexionDaz;
    PrepararDerivaciones(daz, peticion.Daz);
    const auto preparar = [&](int hoja) { PrepararQuelix3(daz, peticion.Daz, hoja); };
    return ImprimirHojas(frmRptImprimirQuelix3, preparar, entorno, trabajo, peticion, copias, carpeta, hojas);
}

bool ImprimirQuelix4(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas) {
    BaseDatos& daz = entorno.Conexiones.ConexionDaz;
    const auto preparar = [&](int hoja) { PrepararQuelix4(daz, peticion.Daz, peticion.Daz2, hoja); };
    return ImprimirHojas(frmRptImprimirQuelix4, preparar, entorno, trabajo, peticion, copias, carpeta, hojas);
}

bool ImprimirQuelix5(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas) {
    ConexionesDatos& datos = entorno.Conexiones;
    const auto preparar = [&](int hoja) {
        PrepararQuelix5(datos.ConexionBD, datos.ConexionDaz, peticion.Proyecto, peticion.Daz, hoja);
    };
    return ImprimirHojas(frmRptImprimirQuelix5, preparar, entorno, trabajo, peticion, copias, carpeta, hojas);
}

} // namespace ostrane
