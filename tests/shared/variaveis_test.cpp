// The session variables: the colour scheme of the active module and the
// login's user lists.
#include "support/teste.h"

#include <QBuffer>

#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

// Checks how TVariaveis derives colours from the active module and how it builds the login's user
// lists from the table vendedor. The colour tests work on a local object and need no database; the
// list test uses the global Variaveis over the connection in Proceda. The scheme is applied by an
// explicit SistemaAtivoChange or by a changed ReplicacaoHostName, and it may keep parts of the
// scheme before it.
TEST(Variaveis, EsquemaDeCoresDoModuloAtivo) {
  TVariaveis v;
  const struct {
    const char* modulo;
    const char* ativo;
    unsigned solida, textoSolida, textoDegradee;
    QPixmap TVariaveis::*imagem;
  } casos[] = {
      {"", "Frente de Caixa", 0xA00000, 0xFFFFFF, 0xFFFFFF, &TVariaveis::DegradeeAzul},
      {"", "Balcão", 0x008000, 0xFFFFFF, 0xFFFFFF, &TVariaveis::DegradeeVerde},
      {"", "Cobrança", 0x800000, 0xFFFFFF, 0xFFFFFF, &TVariaveis::DegradeeAzul},
      {"", "Integrax", 0x800000, 0xFFFFFF, 0xFFFFFF, &TVariaveis::DegradeeAzul},
      {"", "Oficina", 0x00509F, 0xFFFFFF, 0x000000, &TVariaveis::DegradeeAmarelo},
      // The gradient text is left as the previous module set it.
      {"", "Cinelor", 0x59ACFF, 0x000000, 0x000000, &TVariaveis::DegradeeLaranja},
      // Module names are tested before the workshop.
      {"MELVORA", "Oficina", 0x0000B3, 0xFFFFFF, 0x000000, &TVariaveis::Madeira},
      {"", "Varnel PAF", 0x800000, 0xFFFFFF, 0xFFFFFF, &TVariaveis::DegradeeAzul},
      {"", "frente de caixa", 0x800000, 0xFFFFFF, 0xFFFFFF, &TVariaveis::DegradeeAzul},
  };
  // All cases share v, so their order is part of the test. Cinelor expects black gradient text
  // only because Oficina ran just before; placed after Cobrança it would keep white. The last row
  // shows that names are compared with case: "frente de caixa" does not get the 0xA00000 of
  // "Frente de Caixa".
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ativo);
    v.NomeModulo = QString::fromUtf8(c.modulo);
    v.SistemaAtivo = QString::fromUtf8(c.ativo);
    v.SistemaAtivoChange();
    EXPECT_EQ(v.CorSolida.Color, CorBgr(c.solida));
    EXPECT_EQ(v.CorSolida.FontColor, CorBgr(c.textoSolida));
    EXPECT_EQ(v.CorLetraDegradee.FontColor, CorBgr(c.textoDegradee));
    // QPixmap has no equality operator; copies of one pixmap share the cache key, so equal keys
    // mean the same image.
    EXPECT_EQ(v.DegradeePadrao.cacheKey(), (v.*c.imagem).cacheKey());
  }
}

TEST(Variaveis, MudarReplicacaoReaplicaOEsquema) {
  TVariaveis v;
  v.SistemaAtivo = QStringLiteral("Varnel PAF");
  // What the start-up paints after the module was set.
  v.CorSolida.Color = CorBgr(0xA00000);
  v.CorLetraDegradee.FontColor = CorBgr(0x000000);
  // No SistemaAtivoChange is called here: the assignment itself must bring back the module's
  // 0x800000 and white text.
  v.ReplicacaoHostName = QStringLiteral("10.0.0.9");
  EXPECT_EQ(v.CorSolida.Color, CorBgr(0x800000));
  EXPECT_EQ(v.CorLetraDegradee.FontColor, CorBgr(0xFFFFFF));
  // Writing the same text again is no change.
  v.CorSolida.Color = CorBgr(0xA00000);
  v.ReplicacaoHostName = QStringLiteral("10.0.0.9");
  EXPECT_EQ(v.CorSolida.Color, CorBgr(0xA00000));
}

TEST_F(TesteComBanco, ListasDeUsuariosPorSetorComAtivos) {
  Conectar();
  Sql("create table vendedor (recno int auto_increment primary key, apelido varchar(40), setor varchar(20), "
      "TessaraInicioDesativar date, TessaraFimDesativar date, Foto32x32 blob, demissao date, direitosenha blob)",
      Nome());
  // Each row stands for one rule. DORA is inside her deactivation period and EVA's starts
  // tomorrow, so only DORA is missing from the active list. FABIO has left, GIL has an empty
  // password and HUGO a null one, so they appear nowhere. KELVAR differs from ZECA in name alone
  // and is still left out.
  Sql("insert into vendedor (apelido,setor,TessaraInicioDesativar,TessaraFimDesativar,demissao,direitosenha) values "
      "('BIA','caixa',null,null,null,'x'),('ANA','CAIXA',null,null,null,'x'),('ZECA','',null,null,null,'x'),"
      "('DORA','caixa',curdate()-interval 1 day,curdate()+interval 1 day,null,'x'),"
      "('EVA','caixa',curdate()+interval 1 day,curdate()+interval 9 day,null,'x'),"
      "('KELVAR','',null,null,null,'x'),('FABIO','caixa',null,null,'2020-01-01','x'),"
      "('GIL','caixa',null,null,null,''),('HUGO','caixa',null,null,null,null)",
      Nome());
  QImage foto(32, 32, QImage::Format_RGB32);
  foto.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  foto.save(&buffer, "PNG");
  TConsulta gravar(&Proceda->VarnelRede);
  gravar.SetSQL("update vendedor set Foto32x32=:foto where apelido='ANA'");
  // The image is bound as a parameter because raw PNG bytes cannot be written into the SQL text.
  gravar.ParamByName("foto") = png;
  gravar.ExecSQL();
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");

  Variaveis->MontaUsuarios();
  // Users without a sector come first and without a heading. "caixa" and "CAIXA" fall under one
  // heading, which only this list carries; the other two hold names alone.
  EXPECT_EQ(Variaveis->LbxUsuarios, QStringList({"Zeca", " --- > Caixa", "Ana", "Bia", "Dora", "Eva"}));
  EXPECT_EQ(Variaveis->LbxUsuariosAtivos, QStringList({"Zeca", "Ana", "Bia", "Eva"}));
  EXPECT_EQ(Variaveis->LbxUsuariosTotal, QStringList({"Zeca", "Ana", "Bia", "Dora", "Eva"}));
  EXPECT_EQ(Variaveis->Eu32.size(), QSize(32, 32));
}

}  // namespace
