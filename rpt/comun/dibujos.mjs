// The small drawings of the user instructions. Each is a function (lienzo, x, y) that fills a square `LADO` wide.

import { COLOR, LETRA, con, mancha } from "kit";

export const LADO = 22;

const LINEA = { grosor: 0.45, color: COLOR.marca };
const CUERPO = con(LINEA, { relleno: "white", cerrada: true });
const MACIZO = con(mancha(COLOR.marca), { cerrada: true });
const LETRERO = con(LETRA.banda, { puntos: 6, alinear: "centro" });

/** Makes a drawing of a function that draws from the square's own corner. */
function dibujo(trazar) {
    return (lienzo, x0, y0) => trazar({
        linea: (puntos, estilo = LINEA) => lienzo.linea(puntos.map((cada, i) => cada + (i % 2 ? y0 : x0)), estilo),
        caja: (x, y, ancho, alto, estilo = CUERPO) =>
            lienzo.rectangulo(x0 + x, y0 + y, ancho, alto, con(estilo, { radio: 0.6 })),
        circulo: (x, y, radio, estilo = CUERPO) => lienzo.elipse(x0 + x, y0 + y, radio, radio, estilo),
        letrero: (texto, x, y, ancho, alto, puntos = 6) =>
            lienzo.texto(texto, x0 + x, y0 + y, ancho, alto, con(LETRERO, { puntos })),
    });
}

/** The points of an arc, for a line. Angles are degrees, clockwise from the right. */
function arco(x, y, radio, desde, hasta) {
    const puntos = [];
    for (let i = 0; i <= 16; i++) {
        const angulo = (desde + (hasta - desde) * i / 16) * Math.PI / 180;
        puntos.push(x + radio * Math.cos(angulo), y + radio * Math.sin(angulo));
    }
    return puntos;
}

/** The front of a device of the panel: with a lever that is up or down, a test button, or a status window. */
export function aparato(nombre, { bajado = false, prueba = false, testigo = false } = {}) {
    return dibujo(d => {
        d.caja(4.5, 2, 13, 18);
        d.linea([4.5, 6.5, 17.5, 6.5]);
        d.letrero(nombre, 4.5, 2.3, 13, 4, 7);
        if (testigo) {
            d.caja(8, 10.5, 6, 4.5);
            d.caja(8.8, 11.3, 4.4, 2.9, mancha(COLOR.filete));
            return;
        }
        const x = prueba ? 6 : 8.5;
        d.caja(x + 1, 8.5, 3, 9.5, con(CUERPO, { grosor: 0.25 }));
        d.caja(x, bajado ? 14.6 : 8.5, 5, 3.4, MACIZO);
        if (prueba) {
            d.circulo(14.2, 11, 2);
            d.letrero("T", 12.2, 9, 4, 4);
        }
    });
}

export const gota = dibujo(d => {
    d.linea([11, 3].concat(arco(11, 13.5, 5.3, -30, 210)), CUERPO);
    d.linea(arco(11, 13.5, 3.2, 100, 170));
});

export const clavija = dibujo(d => {
    for (const x of [8.2, 12.6])
        d.caja(x, 2.5, 1.2, 5, MACIZO);
    d.linea([6, 7, 16, 7, 16, 11, 12.8, 15, 9.2, 15, 6, 11], CUERPO);
    d.linea([11, 15].concat(arco(14, 16.5, 3, 180, 90), [19, 19.5]), con(LINEA, { grosor: 0.9 }));
});

export const regleta = dibujo(d => {
    d.caja(2, 6, 18, 7.5);
    for (const x of [5.5, 11, 16.5]) {
        d.circulo(x, 9.75, 2.1);
        d.circulo(x - 0.8, 9.75, 0.4, MACIZO);
        d.circulo(x + 0.8, 9.75, 0.4, MACIZO);
    }
    d.linea([5, 13.5].concat(arco(8, 15, 3, 180, 90), [19, 18]), con(LINEA, { grosor: 0.9 }));
});

export const enchufe = dibujo(d => {
    d.caja(3.5, 3.5, 15, 15);
    d.circulo(11, 11, 5.3);
    d.circulo(8.7, 11, 0.8, MACIZO);
    d.circulo(13.3, 11, 0.8, MACIZO);
    d.linea([11, 5.7, 11, 7.2]);
    d.linea([11, 14.8, 11, 16.3]);
});

export const bombilla = dibujo(d => {
    d.linea([8.7, 15.5].concat(arco(11, 8.5, 5.5, 130, 410), [13.3, 15.5]), CUERPO);
    d.caja(8.7, 15.5, 4.6, 3.6, MACIZO);
    d.linea([10, 15.5, 9.2, 9, 11, 10.3, 12.8, 9, 12, 15.5], con(LINEA, { grosor: 0.25 }));
});

export const taladro = dibujo(d => {
    d.linea([11.5, 10, 16, 10, 17.5, 18.5, 13, 18.5], CUERPO);
    d.caja(8, 4.5, 11.5, 6);
    d.caja(5.5, 6, 2.5, 3, MACIZO);
    d.linea([2, 7.5, 5.5, 7.5]);
    d.linea([10.3, 10.5, 10.5, 13, 12, 13]);
});

export const peligro = dibujo(d => {
    d.linea([11, 3, 19.8, 18.5, 2.2, 18.5], CUERPO);
    d.linea([11.7, 7.8, 8.7, 13.2, 10.8, 13.2, 10, 17.3, 13.4, 11.7, 11.2, 11.7], MACIZO);
});

export const calendario = dibujo(d => {
    d.caja(3.5, 4.5, 15, 14);
    d.caja(3.5, 4.5, 15, 3.5, MACIZO);
    d.linea([7, 2.8, 7, 5]);
    d.linea([15, 2.8, 15, 5]);
    d.linea([7.8, 13.2, 10.2, 15.6, 14.4, 10.8], con(LINEA, { grosor: 0.9 }));
});

export const tierra = dibujo(d => {
    d.circulo(11, 11, 8);
    for (const trazo of [[11, 5.5, 11, 11.5], [6.5, 11.5, 15.5, 11.5], [8, 13.7, 14, 13.7], [9.7, 15.9, 12.3, 15.9]])
        d.linea(trazo, con(LINEA, { grosor: 0.7 }));
});

export const documento = dibujo(d => {
    d.linea([5, 2.5, 13.5, 2.5, 17, 6, 17, 19.5, 5, 19.5], CUERPO);
    d.linea([13.5, 2.5, 13.5, 6, 17, 6]);
    for (const y of [9.5, 12.5, 15.5])
        d.linea([7.5, y, 14.5, y]);
});
