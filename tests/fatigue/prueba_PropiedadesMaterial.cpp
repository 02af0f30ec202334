// La tabla de propiedades del material: cada propiedad con su columna, su campo del cálculo
// y su miembro, sin repetir ninguno, y lo que se construye con ella.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/EsquemaReferencia.h"
#include "fatigue/DatosFatiga.h"
#include "fatigue/Entallas.h"
#include "fatigue/PropiedadesMaterial.h"

using namespace ejes;

TEST(PropiedadesMaterial, UnaPorColumnaDeMaterialesYPorCampoDelCalculo) {
  std::set<std::string> columnas, nombres;
  std::set<CampoFatiga> campos;
  std::set<CampoMaterial> materiales;
  for (const PropiedadMaterial& p : PropiedadesMaterial()) {
    columnas.insert(p.columna);
    nombres.insert(p.nombre);
    campos.insert(p.fatiga);
    materiales.insert(p.campo);
    EXPECT_EQ(Propiedad(p.campo), &p);
    EXPECT_EQ(Propiedad(p.fatiga), &p);
    EXPECT_EQ(PropiedadDeColumna(p.columna), &p);
    EXPECT_STREQ(ColumnaMaterial(p.campo), p.columna);
  }
  EXPECT_EQ(columnas.size(), PropiedadesMaterial().size());
  EXPECT_EQ(nombres.size(), PropiedadesMaterial().size());
  EXPECT_EQ(campos.size(), PropiedadesMaterial().size());
  EXPECT_EQ(materiales.size(), PropiedadesMaterial().size());
  EXPECT_EQ(Propiedad(CampoMaterial::Nombre), nullptr);
  EXPECT_STREQ(ColumnaMaterial(CampoMaterial::Nombre), "Nombre");
  for (CampoFatiga c : {CampoFatiga::Distancia, CampoFatiga::Temperatura,
                        CampoFatiga::Probabilidad, CampoFatiga::EfectosDiversos})
    EXPECT_EQ(Propiedad(c), nullptr);
  // Las mismas columnas que la tabla Materiales de la base de datos.
  std::set<std::string> esquema;
  for (const TablaReferencia& t : TablasReferencia())
    if (t.nombre == "Materiales")
      for (const ColumnaReferencia& c : t.columnas)
        if (c.tipo == TipoColumna::Numero) esquema.insert(c.nombre);
  EXPECT_EQ(columnas, esquema);
  // Sólo los exponentes admiten el menos.
  for (const PropiedadMaterial& p : PropiedadesMaterial())
    EXPECT_EQ(p.regla == ClaseCampo::DecimalConMenos,
              p.campo == CampoMaterial::Exponenteb || p.campo == CampoMaterial::Exponentec)
        << p.nombre;
}

TEST(PropiedadesMaterial, PonerMaterialLlevaCadaValorASuCampo) {
  Material m;
  double v = 1;
  for (const PropiedadMaterial& p : PropiedadesMaterial()) m.*p.valor = v++;
  EntradaFatiga e;
  PonerMaterial(e, m);
  for (const PropiedadMaterial& p : PropiedadesMaterial()) EXPECT_EQ(e[p.fatiga], m.*p.valor) << p.nombre;
  EXPECT_FALSE(e[CampoFatiga::Distancia]);
  EXPECT_EQ(e[CampoFatiga::Rotura], m.tensionRotura);
  EXPECT_EQ(e[CampoFatiga::Young], m.E);
}

TEST(ConstanteNeuber, PropuestaDeLaTensionDeRotura) {
  EXPECT_EQ(ProponerConstanteNeuber(600), 0.2323);
  EXPECT_EQ(ProponerConstanteNeuber(2070), 0.025);
  EXPECT_EQ(ProponerConstanteNeuber(0), std::nullopt);
  EXPECT_EQ(ProponerConstanteNeuber(1e-300), std::nullopt);  // no cabe en un double
}
