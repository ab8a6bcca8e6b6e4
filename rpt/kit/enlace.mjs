// What many documents say of a building's supply line. `linea` is a row of DadesDAZ with its DadesDAZ2.

import { altoSinCortes, campo } from "./campos.mjs";
import { cifra, numero, rotulado, texto, unir } from "./formato.mjs";
import { ALTO_FILA, anchoUtil } from "./hoja.mjs";

export const LGA = "Línea general de alimentación";

/** The places that the sibling program offers for the meters, as it stores them and as they are written. */
export const SITUACIONES = {
    "Planta Baja": "Planta baja",
    "Entresuelo": "Entresuelo",
    "1º Sotano": "Primer sótano",
    "Cada 6 Plantas": "Cada 6 plantas",
    "En cada Planta": "En cada planta",
};

export function situacionDeContadores(linea) {
    const situacion = texto(linea.SituaContadors);
    return Object.keys(SITUACIONES).includes(situacion) ? SITUACIONES[situacion] : situacion;
}

export function conductoresDeLinea(linea) {
    return unir([cifra(linea.SeccioTotal, "mm²"), linea.TipusCableTotal]);
}

/** The meters that the documents of the set draw for the line, where the row tells them; else those it records. */
export function contadoresDeLinea(linea) {
    return "ContadoresDibujados" in linea && linea.IdDaz !== null ? linea.ContadoresDibujados : linea.SumaContadors;
}

/** Their number as printed: a line whose documents draw no meter has 0, never a blank. */
export function textoDeContadores(linea) {
    const contadores = contadoresDeLinea(linea);
    return typeof contadores === "number" ? numero(contadores, 0) : cifra(contadores);
}

export function filaContadores(hoja, linea) {
    hoja.fila([campo("N.º de contadores", textoDeContadores(linea), 3),
               campo("Situación", situacionDeContadores(linea), 4),
               campo("Montaje", linea.EmplazaContadors, 8),
               campo("Interruptor general de maniobra", cifra(linea.IGMin, "A"), 5),
               campo("Poder de corte", cifra(linea.PoderTall, "kA"), 4)]);
}

/** The heading of a document that is given the line alone, without a project. */
export function referenciaDeLinea(linea) {
    return rotulado("Línea n.º", linea.IdDaz);
}

/**
 * What heads a document of the line: the project of table 2, when it has one, with its number and date, and the
 * line's number beside the `subtitulo`; else the line's number alone.
 */
export function cabeceraDeLinea(informe, linea, subtitulo) {
    const proyecto = informe.filas(2).length > 0 ? informe.fila(2) : null;
    return proyecto ? { proyecto, subtitulo: unir([referenciaDeLinea(linea), subtitulo]) }
                    : { referencia: referenciaDeLinea(linea), subtitulo };
}

function filaDelCajetin(linea) {
    return [campo("Edificio", linea.EtiquetaDaz, 8), campo("Tensión", cifra(linea.TensioDAZ, "V"), 2),
            campo("Potencia prevista", cifra(linea.PotenciaTotal, "kW"), 3),
            campo("Potencia máx. admisible", cifra(linea.MaxAdmissible, "kW"), 3),
            campo("Contadores", textoDeContadores(linea), 2), campo("Firma", "", 6)];
}

/** How tall the line's title block is: one row, as tall as the building's name needs to be printed whole. */
export function altoCajetinDeLinea(lienzo, linea) {
    return altoSinCortes(lienzo, filaDelCajetin(linea), anchoUtil(lienzo), ALTO_FILA);
}

/** Its title block, at the foot of the page. */
export function cajetinDeLinea(hoja, linea) {
    const alto = altoCajetinDeLinea(hoja.lienzo, linea);
    hoja.y = hoja.fondo - alto;
    hoja.fila(filaDelCajetin(linea), alto);
}
