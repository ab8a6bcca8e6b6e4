#include "model/Reglas.h"

#include "platform/os/Regional.h"

#include <span>

namespace ostrane {
namespace {

int EnteroOCero(const QString& texto) {
    return EnBlanco(texto) ? 0 : AEntero16(texto);
}

bool PideInterruptor(const DiferencialCuadro& diferencial) {
    int suma = 0;
    for (const CircuitoPia& circuito : diferencial.Circuitos)
        suma += EnteroOCero(circuito.ValorPia);
    return suma >= AmperiosConInterruptor;
}

int ContarEnUso(std::span<const DatosSubcuadro> subcuadros) {
    int enUso = 0;
    for (const DatosSubcuadro& subcuadro : subcuadros)
        enUso += static_cast<int>(std::ranges::count_if(subcuadro.DiferencialesSub, &DiferencialSub::EnUso));
    return enUso;
}

} // namespace

int ContarDiferenciales(const DatosCabecera& cabecera) {
    return EnteroOCero(cabecera.Numero1) + EnteroOCero(cabecera.Numero2) + EnteroOCero(cabecera.Numero3);
}

void MostrarInterruptores(Edicion& edicion) {
    ModeloProyecto& modelo = edicion.Modelo;
    const int contados = std::clamp(ContarDiferenciales(modelo.Cabecera), 0, MaxDiferenciales);
    edicion.Estado.PiasSuperan40 =
        std::ranges::any_of(std::span(modelo.Diferenciales).first(contados), PideInterruptor);
    const bool ofrecidos = modelo.Cabecera.InterruptorGeneralAutomatico >= AmperiosConInterruptor ||
                           edicion.Estado.PiasSuperan40;

    for (int d = 0; d < MaxDiferenciales; ++d) {
        BotonSeccion& boton = edicion.Hub.cmdInterruptor[d];
        qint16& interruptor = modelo.Diferenciales[d].InterruptorDif;
        boton.Visible = ofrecidos;
        boton.Habilitado = ofrecidos && d < contados;
        if (!ofrecidos)
            interruptor = 0;
        else if (d < contados)
            boton.Estado = CorrectoSi(interruptor != 0);
    }
}

qint16 DiferencialesEnUso(const ModeloProyecto& modelo) {
    return static_cast<qint16>(std::ranges::count_if(modelo.Diferenciales, &DiferencialCuadro::EnUso));
}

qint16 DiferencialesSubEnUso(const ModeloProyecto& modelo) {
    return static_cast<qint16>(ContarEnUso(modelo.SubcuadrosIga) + ContarEnUso(modelo.SubcuadrosPia));
}

bool TieneDatos(const DatosSubcuadro& subcuadro) {
    return subcuadro.Existe() || std::ranges::any_of(subcuadro.DiferencialesSub, &DiferencialSub::EnUso);
}

std::optional<QString> FaltaEnSubcuadros(const ModeloProyecto& modelo) {
    for (int d = 0; d < MaxDiferenciales; ++d) {
        const bool conLinea =
            std::ranges::any_of(modelo.Diferenciales[d].Circuitos, [](const CircuitoPia& c) {
                return c.ReceptorPia.trimmed().toUpper() == ReceptorSubcuadro;
            });
        const bool conDatos = TieneDatos(modelo.SubcuadrosPia[d]);
        if (conLinea && !conDatos)
            return QString("Una línea del diferencial %1 lleva al receptor «%2», pero no hay datos de ese "
                           "subcuadro")
                .arg(d + 1)
                .arg(ReceptorSubcuadro);
        if (conDatos && !conLinea)
            return QString("El subcuadro del diferencial %1 no tiene ninguna línea «%2» que lo alimente")
                .arg(d + 1)
                .arg(ReceptorSubcuadro);
    }
    return std::nullopt;
}

bool ComprobarCompletado(const ModeloProyecto& modelo, const EstadoEdicion& estado) {
    return DiferencialesEnUso(modelo) <= estado.DiferencialesPrevistos &&
           DiferencialesSubEnUso(modelo) <= estado.DiferencialesSubPrevistos;
}

void SumarPotenciaPias(DatosCabecera& cabecera) {
    cabecera.PotenciaInstalar = cabecera.PotenciaMaxima;
}

double SumarPotenciasSubcuadro(const DatosSubcuadro& subcuadro) {
    double suma = 0;
    for (const DiferencialSub& diferencial : subcuadro.DiferencialesSub)
        for (const CircuitoSub& circuito : diferencial.CircuitosSub)
            suma += circuito.KwLineaSub;
    return suma;
}

} // namespace ostrane
