// What the six parts of the design report share. Table 1 is always the project. In parts 2 to 5, table 2 is the
// sheet that src/design_report/ has built: fields Dato1, Dato2..., each a list of positions joined by ";".

import { Hoja, hay, unir } from "kit";

const PARTES = ["Datos generales", "Previsión de cargas", "Línea general de alimentación, contadores y derivaciones",
                "Cálculo de la instalación de enlace", "Cálculo de los circuitos interiores",
                "Memoria descriptiva y método de cálculo"];

/** The page of a part, counted from 1. */
export function abrirParte(informe, parte) {
    const numero = informe.parametros.Hoja;
    const continuacion = numero > 1 ? `hoja ${numero}` : "";
    return new Hoja(informe, {
        titulo: "Memoria técnica de diseño",
        subtitulo: unir([`Parte ${parte} de ${PARTES.length}`, PARTES[parte - 1], continuacion]),
        proyecto: informe.fila(1),
    });
}

/** What is a single row by nature, such as a total, comes with the first sheet only. */
export function esPrimeraHoja(informe) {
    return informe.parametros.Hoja === 1;
}

/** False for a project without a supply line, whatever its sheet holds. */
export function tieneEnlace(informe) {
    return hay(informe.fila(1).ProyectoDaz) && informe.filas(2).length > 0;
}

/** A field of the sheet, as texts. `hoja` is the sheet's row, or else that of `informe`. */
export function posiciones(informe, campo, hoja = informe.fila(2)) {
    return (hoja[`Dato${campo}`] || "").split(";");
}

function leerCampo(hoja, campo, nombres) {
    const valores = posiciones(null, campo, hoja);
    const registro = {};
    nombres.forEach((nombre, i) => { registro[nombre] = valores[i]; });
    return registro;
}

/**
 * The fields `desde` to `hasta` of the sheet's row `hoja`, with their positions under `nombres`. Those without a
 * `clave` are unused slots.
 */
export function leerCampos(hoja, [desde, hasta], nombres, clave) {
    return Array.from({ length: hasta - desde + 1 }, (_, i) => leerCampo(hoja, desde + i, nombres))
        .filter(registro => hay(registro[clave]));
}

/**
 * Heads a list that runs on from sheet to sheet, and tells whether to draw it. The first sheet answers for every
 * list; the others show only those that still have rows.
 */
export function abrirLista(informe, hoja, titulo, filas) {
    if (esPrimeraHoja(informe))
        hoja.banda(titulo);
    else if (filas.length > 0)
        hoja.banda(`${titulo} · línea n.º ${informe.fila(2).IdDaz}, continuación`);
    else
        return false;
    return true;
}
