// The technical rows and sections that several documents share.

import { campo, campoCategoria, campoDocumentacion, campoEsquema, cifra, diferenciales, hay, rotulado,
         sobretensiones, texto, unir } from "kit";

export function filaSuministro(hoja, p) {
    hoja.fila([campo("Tensión", cifra(p.TensionPrincipal, "V"), 3),
               campo("Potencia máx. admisible", cifra(p.PotenciaMaxima, "kW"), 4),
               campo("Potencia a instalar", cifra(p.PotenciaInstalar, "kW"), 4),
               campo("Potencia anterior", cifra(p.PotAnterior, "kW"), 4),
               campo("Empresa distribuidora", p.campo5, 9)]);
}

export function filaDerivacion(hoja, p) {
    hoja.fila([campo("Derivación individual", unir([cifra(p.SeccionDerivacionIndividual, "mm²"), p.TipoCableIga]), 11),
               campo("Tensión asignada", cifra(p.TensionNominalIga, "V"), 4),
               campo("Longitud", cifra(p.LongitudIga, "m"), 5),
               campo("Caída de tensión", cifra(p.CaidaParcialIga, "%"), 4)]);
}

export function filaProtecciones(hoja, p) {
    hoja.fila([campo("IGA", cifra(p.InterruptorGeneralAutomatico, "A"), 3), campo("ICPM", cifra(p.Icpm, "A"), 4),
               campo("Protección contra sobretensiones", sobretensiones(p), 13),
               campo("Grado de protección", gradoDeProteccion(p), 4)]);
    hoja.fila([campo("Interruptores diferenciales", diferenciales(p))]);
}

/** The program records the resistance that is foreseen; what is measured is written in by hand. */
export function filaTierra(hoja, p) {
    hoja.fila([campoEsquema(p, 7), campo("Resistencia de tierra prevista", cifra(p.ResistenciaTierra, "Ω"), 5),
               campo("Resistencia de tierra medida (Ω)", "", 6), campo("Aislamiento medido (MΩ)", "", 6)]);
}

/** A row for each supply line. */
export function filasDeEnlace(hoja, lineas) {
    for (const linea of lineas)
        hoja.fila([campo(`Línea general de alimentación n.º ${linea.IdDaz}`,
                         unir([cifra(linea.SeccioTotal, "mm²"), linea.TipusCableTotal]), 11),
                   campo("Potencia prevista", cifra(linea.PotenciaTotal, "kW"), 4),
                   campo("Longitud", cifra(linea.LongitutTotal, "m"), 2),
                   campo("Fusibles CGP", cifra(linea.CGPInCartiux, "A"), 3),
                   campo("Caída de tensión", cifra(linea.CaigudaParcialTotal, "%"), 4)]);
}

export function seccionAutor(hoja, p) {
    hoja.seccion("Autor de la documentación técnica");
    hoja.fila([campo("Nombre", p.campo7, 15), campoDocumentacion(p, 9)]);
    hoja.fila([campo("Domicilio", unir([p.DirIngeniero, p.PobIngeniero], ", "), 12),
               campo("Teléfono", p.TelIngeniero, 3),
               campo("Colegio profesional y visado",
                     unir([p.ColIngeniero, rotulado("visado n.º", p.NumeroVisado)]), 9)]);
}

export function seccionMantenedora(hoja, p) {
    hoja.seccion("Empresa mantenedora, si procede");
    hoja.fila([campo("Nombre o razón social", p.EmpresaMantenimiento, 12),
               campo("N.º de registro", p.ReicMantenimiento, 6),
               campoCategoria(hay(p.EmpresaMantenimiento) ? p.CategoriaMantenimiento : "", 6)]);
}

/** The stored entry explains itself in brackets: "IPX1  (Locales húmedos)". */
function gradoDeProteccion(p) {
    return texto(p.Ip).split("(")[0];
}
