import { COLOR, LETRA, TRAZO, con, mancha } from "./estilo.mjs";
import { repartir } from "./hoja.mjs";

/** Between a cell's border and its text, on either side. */
export const MARGEN_DE_CELDA = 0.8;
const MARGEN = MARGEN_DE_CELDA;
const ALTO_GRUPO = 4;

/**
 * A table that goes on over as many pages as it needs, with its heading on each.
 *
 * `columnas`: { titulo, peso, ancho, alinear, grupo, girado, puntos }. Neighbours of one `grupo` share a heading
 * above theirs. A column with an `ancho` in mm takes that; the others share the rest by their `peso`.
 * `filas`: each an array of values; or { celdas, negrita, huecos }, a row that takes `huecos` times the height of
 * a row; or { titulo }, which heads the rows that follow.
 * `ajustes`: altoFila, altoCabecera, puntos; `filasPorPagina`, when that is fixed, counted in rows of `altoFila`;
 * `reserva`, the height to leave free on every page, and `pie()`, which draws there.
 */
export function tabla(hoja, columnas, filas, ajustes = {}) {
    const { altoFila = 5.5, altoCabecera = 8, puntos = 7.5, filasPorPagina, reserva = 0, pie = () => {} } = ajustes;
    const tramos = repartir(columnas, hoja.x, hoja.ancho);
    const letra = con(LETRA.valor, { puntos });
    const letras = columnas.map(columna => con(letra, { alinear: columna.alinear || "centro",
                                                        puntos: columna.puntos || puntos }));
    let enPagina = 0;
    let titulo = "";

    const cabecera = () => dibujarCabecera(hoja, columnas, tramos, altoCabecera, Math.min(puntos, 7));
    const dibujarTitulo = contenido => {
        hoja.lienzo.rectangulo(hoja.x, hoja.y, hoja.ancho, altoFila, con(TRAZO.filete, { relleno: COLOR.fondo }));
        escribir(hoja, contenido, hoja, hoja.y, altoFila, con(LETRA.banda, { puntos }));
        hoja.y += altoFila;
    };
    const huecos = fila => fila.titulo ? 2 : fila.huecos || 1;
    const dibujarFila = (celdas, negrita, alto) => {
        tramos.forEach((tramo, i) => {
            escribir(hoja, celdas[i], tramo, hoja.y, alto, negrita ? con(letras[i], { negrita }) : letras[i]);
        });
        dibujarRejilla(hoja, tramos, alto);
        hoja.y += alto;
    };
    // A title never ends a page.
    const cabe = fila => filasPorPagina ? enPagina + (fila.titulo ? 1 : huecos(fila)) <= filasPorPagina
                                        : hoja.libre - reserva >= altoFila * huecos(fila);

    cabecera();
    for (const fila of filas) {
        if (!cabe(fila)) {
            pie();
            hoja.nuevaPagina();
            hoja.espacio();
            cabecera();
            enPagina = 0;
            if (titulo && !fila.titulo)
                dibujarTitulo(`${titulo} (continuación)`);
        }
        if (fila.titulo) {
            titulo = fila.titulo;
            dibujarTitulo(titulo);
        } else {
            dibujarFila(fila.celdas || fila, fila.negrita, altoFila * huecos(fila));
            enPagina += huecos(fila);
        }
    }
    if (filas.length === 0)
        hoja.noProcede();
    pie();
}

/**
 * The slots that a name takes in a column whose rows grow, as the document set counts them: `columna` is what the
 * set gives the template, and each slot holds so many of the name's lines. From 1 to `tope`.
 */
export function huecosDeNombre(lienzo, { ancho, puntos, renglonesPorHueco, huecosPorPagina }, tope = huecosPorPagina) {
    const letra = con(LETRA.valor, { puntos });
    const renglon = lienzo.altoDe("X", ancho, letra);
    return nombre => {
        const renglones = Math.round(lienzo.altoDe(nombre, ancho, letra) / renglon);
        return Math.min(tope, Math.max(1, Math.ceil(renglones / renglonesPorHueco)));
    };
}

function escribir(hoja, valor, tramo, y, alto, letra) {
    hoja.lienzo.texto(valor, tramo.x + MARGEN, y + 0.2, tramo.ancho - 2 * MARGEN, alto - 0.4, letra);
}

/** The borders of a row as one stroke, which runs along its top and drops at each column. */
function dibujarRejilla(hoja, tramos, alto) {
    const arriba = hoja.y, abajo = hoja.y + alto, derecha = hoja.x + hoja.ancho;
    const puntos = [];
    for (const { x } of tramos)
        puntos.push(x, arriba, x, abajo, x, arriba);
    puntos.push(derecha, arriba, derecha, abajo, hoja.x, abajo);
    hoja.lienzo.linea(puntos, TRAZO.filete);
}

function dibujarCabecera(hoja, columnas, tramos, alto, puntos) {
    const letra = con(LETRA.banda, { puntos, alinear: "centro", interlineado: 1.05 });
    const recuadro = (titulo, tramo, y, altura, girado) => {
        hoja.lienzo.rectangulo(tramo.x, y, tramo.ancho, altura, TRAZO.filete);
        escribir(hoja, titulo, tramo, y, altura, con(letra, { girado }));
    };
    hoja.lienzo.rectangulo(hoja.x, hoja.y, hoja.ancho, alto, mancha(COLOR.banda));
    columnas.forEach(({ titulo, grupo, girado }, i) => {
        if (grupo && (i === 0 || columnas[i - 1].grupo !== grupo)) {
            let ancho = 0;
            for (let j = i; j < columnas.length && columnas[j].grupo === grupo; j++)
                ancho += tramos[j].ancho;
            recuadro(grupo, { x: tramos[i].x, ancho }, hoja.y, ALTO_GRUPO);
        }
        const arriba = grupo ? ALTO_GRUPO : 0;
        recuadro(titulo, tramos[i], hoja.y + arriba, alto - arriba, girado);
    });
    hoja.y += alto;
}
