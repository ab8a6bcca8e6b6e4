// The cells of a row of boxes: see Hoja.fila(). Each takes `peso` shares of the row's width, which by
// custom add up to 24, so that the boxes of a page line up.

import { COLOR, LETRA, TRAZO, con } from "./estilo.mjs";
import { repartir } from "./hoja.mjs";

const MARGEN = 1.4;
const BAJO_EL_ROTULO = 3.2;
const LADO_CASILLA = 2.8;
const LETRA_CASILLA = con(LETRA.valor, { puntos: 8 });
const TRAS_LA_CASILLA = LADO_CASILLA + 1.2;

/** A box with a small caption. `dibujar(lienzo, x, y, ancho, alto)` fills what is left of it. */
export function celda(rotulo, peso, dibujar) {
    return {
        peso,
        dibujar(lienzo, x, y, ancho, alto) {
            const arriba = rotulo ? BAJO_EL_ROTULO : 0.3;
            lienzo.rectangulo(x, y, ancho, alto, TRAZO.filete);
            lienzo.texto(rotulo, x + MARGEN, y + 0.7, ancho - 2 * MARGEN, 2.5, LETRA.rotulo);
            dibujar(lienzo, x + MARGEN, y + arriba, ancho - 2 * MARGEN, alto - arriba - 0.3);
        },
    };
}

/** A value under its caption. Without one, a blank to fill in by hand. */
export function campo(rotulo, valor, peso = 1, letra = LETRA.valor) {
    const dibujar = (lienzo, x, y, ancho, alto) => lienzo.texto(valor, x, y, ancho, alto, letra);
    return Object.assign(celda(rotulo, peso, dibujar), { valor, letra });
}

/** The smallest size to which a value shrinks before its box has to grow. */
export const PUNTOS_MINIMOS = 5;

/**
 * How tall a row of the cells of campo() across `ancho` must be, and never less than `minimo`, for each value to
 * fit whole once it has shrunk to PUNTOS_MINIMOS: a name is never cut.
 */
export function altoSinCortes(lienzo, celdas, ancho, minimo) {
    return repartir(celdas, 0, ancho).reduce((alto, tramo, i) => {
        const { valor, letra } = celdas[i];
        if (valor === undefined)
            return alto;
        const menor = con(letra, { puntos: Math.min(letra.puntos, PUNTOS_MINIMOS) });
        return Math.max(alto, lienzo.altoDe(valor, tramo.ancho - 2 * MARGEN, menor) + BAJO_EL_ROTULO + 0.6);
    }, minimo);
}

/** A text of several lines, from the top of a tall box. */
export function prosa(rotulo, valor, peso = 1, letra = LETRA.prosa) {
    return celda(rotulo, peso, (lienzo, x, y, ancho, alto) => {
        lienzo.texto(valor, x, y + 1, ancho, alto - 1.5, letra);
    });
}

/** A tick box with its label, centred on a line `alto` high. The tick is a letter, so it can be read back. */
export function casilla(lienzo, nombre, marcada, x, y, ancho, alto) {
    const arriba = y + (alto - LADO_CASILLA) / 2;
    const aspa = { puntos: 7.5, negrita: true, alinear: "centro", vertical: "centro", interlineado: 1 };
    lienzo.rectangulo(x, arriba, LADO_CASILLA, LADO_CASILLA, { grosor: 0.2, color: COLOR.tinta });
    lienzo.texto(marcada ? "X" : "", x, arriba, LADO_CASILLA, LADO_CASILLA, aspa);
    lienzo.texto(nombre, x + TRAS_LA_CASILLA, y, ancho - TRAS_LA_CASILLA, alto, LETRA_CASILLA);
}

/** Tick boxes side by side, from { label: ticked }. */
export function opciones(rotulo, marcas, peso = 1) {
    return celda(rotulo, peso, (lienzo, x, y, ancho, alto) => {
        const nombres = Object.keys(marcas);
        const anchos = nombres.map(nombre => TRAS_LA_CASILLA + lienzo.anchoDe(nombre, LETRA_CASILLA));
        const holgura = (ancho - anchos.reduce((suma, cada) => suma + cada)) / nombres.length;
        nombres.forEach((nombre, i) => {
            casilla(lienzo, nombre, marcas[nombre], x, y, anchos[i] + holgura, alto);
            x += anchos[i] + holgura;
        });
    });
}

/** Tick boxes one under another, from { label: ticked }. */
export function casillas(rotulo, marcas, peso = 1) {
    return celda(rotulo, peso, (lienzo, x, y, ancho, alto) => {
        const nombres = Object.keys(marcas);
        const paso = (alto - 2) / nombres.length;
        nombres.forEach((nombre, i) => casilla(lienzo, nombre, marcas[nombre], x, y + 1 + i * paso, ancho, paso));
    });
}

/** Room to sign or stamp, with an optional line above it (place and date) and the signer's name below. */
export function firma(rotulo, encima = "", nombre = "", peso = 1) {
    return celda(rotulo, peso, (lienzo, x, y, ancho, alto) => {
        lienzo.texto(encima, x, y, ancho, 5, LETRA.valor);
        lienzo.texto(nombre && `Fdo.: ${nombre}`, x, y + alto - 6.5, ancho, 6,
                     con(LETRA.valor, { puntos: 7.5, vertical: "abajo" }));
    });
}
