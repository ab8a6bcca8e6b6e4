#include "editor/Apertura.h"

#include "editor/Importacion.h"
#include "editor/Secciones.h"
#include "model/Almacen.h"
#include "model/Consultas.h"
#include "model/Reglas.h"
#include "platform/os/Regional.h"

namespace ostrane {
namespace {

/// Forgets what the project before left in the hub and its editors.
void Reiniciar(Edicion& edicion, qint16 idProyecto, bool nuevo) {
    edicion.Estado = {.IdProyectoActual = idProyecto, .ProyectoNuevo = nuevo};
    edicion.Hub = {};
    InicializarSecciones(edicion.Visitadas);
}

BotonSeccion Abierta(bool completa) {
    return {.Habilitado = true, .Estado = CorrectoSi(completa)};
}

void AbrirSecciones(const Consultas& guardado, Edicion& edicion) {
    const DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    EstadoHub& hub = edicion.Hub;
    hub.cmdDadesGenerals = hub.cmdDadesTitular = hub.cmdInstalacion = hub.cmdEmpresaMantenimiento =
        Abierta(true);
    hub.cmdDocumentos = Abierta(cabecera.EsquemaMemoria || cabecera.CroquisTraçat || cabecera.PlanosPlanta ||
                                cabecera.OtrosDocumentos);
    hub.cmdObservaciones = Abierta(guardado.HayObservs());
    hub.cmdComentarios = Abierta(guardado.HayComents());
    hub.cmdIcpm = Abierta(guardado.HayICPM());
    hub.cmdIgaInstalacion = Abierta(guardado.HayIGA());
    hub.cmdSubCuadroOpcional =
        Abierta(std::ranges::any_of(edicion.Modelo.SubcuadrosIga, &DatosSubcuadro::Existe));
    hub.cmdDiferencialOpcional = Abierta(guardado.HayDifCab());
    hub.cmdSpd = Abierta(guardado.HaySpd());
    hub.cmdFinalizarProyecto.Habilitado = true;
}

void AbrirDiferenciales(const Consultas& guardado, Edicion& edicion) {
    const DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    EstadoEdicion& estado = edicion.Estado;
    estado.NumeroDiferenciales = AEntero16(ContarDiferenciales(cabecera));
    // The load counts those in use. Those that were foreseen and are still empty may be filled as well.
    estado.DiferencialesPrevistos = std::max(estado.DiferencialesPrevistos, estado.NumeroDiferenciales);
    estado.DiferencialesSubPrevistos =
        std::max(estado.DiferencialesSubPrevistos,
                 AEntero16(cabecera.DifSubCap1 + cabecera.DifSubCap2 + cabecera.DifSubCap3));

    MostrarInterruptores(edicion);
    for (int d = 0; d < std::min<int>(estado.NumeroDiferenciales, MaxDiferenciales); ++d) {
        edicion.Hub.cmdDif[d] = Abierta(guardado.HayDiferencial(d));
        edicion.Hub.cmdEliminarDif[d] = true;
    }
}

} // namespace

std::optional<OrdenExterna> LeerLineaComando(const QString& linea) {
    const QStringList campos = linea.split(',');
    std::optional<OrdenExterna> orden;
    if (campos.size() >= 4)
        Intentar([&] {
            orden = {campos[0] == "Nuevo", AEntero16(campos[1]), ANumero(campos[2]), campos[3] == "Sencillo"};
        });
    return orden;
}

Apertura PrepararProyectoNuevo(Entorno& entorno, Edicion& edicion) {
    ConexionesDatos& conexiones = entorno.Conexiones;
    DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    Reiniciar(edicion, SiguienteNumeroLibre(conexiones.ConexionBD), true);
    InicializarVariables(edicion.Modelo, edicion.Estado);
    MostrarInterruptores(edicion);
    cabecera.FechaProyecto = TextoFecha(QDate::currentDate());
    if (cabecera.ProyectoDaz != 0 && entorno.Aplicacion.AbiertoPorComando)
        entorno.Mensajes.Proteger("Funciones - CargarDatosDAZ", [&] {
            CargarDatosDAZ(conexiones.ConexionBD, conexiones.ConexionDaz, cabecera);
        });
    return Apertura::Completa;
}

Apertura PrepararProyectoGuardado(Entorno& entorno, Edicion& edicion, qint16 idProyecto) {
    BaseDatos& base = entorno.Conexiones.ConexionBD;
    Reiniciar(edicion, idProyecto, false);
    const bool leido = CargarProyecto(entorno.Mensajes, base, idProyecto, edicion.Modelo, edicion.Estado);

    const Consultas guardado(entorno.Mensajes, base, idProyecto);
    AbrirSecciones(guardado, edicion);
    const bool contado = entorno.Mensajes.Proteger("Funciones - AbrirProyectoModificacion",
                                                   [&] { AbrirDiferenciales(guardado, edicion); });
    OfrecerEliminar(edicion);
    return leido && contado ? Apertura::Completa : Apertura::Incompleta;
}

} // namespace ostrane
