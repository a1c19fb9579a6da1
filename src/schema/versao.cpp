#include "schema/versao.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <climits>

#include "schema/generico_db.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/registro_tabelas.h"
#include "shared/variaveis.h"

qint64 NumeroVersaoPrograma = 0;
qint64 NumeroVersaoMaior = 0;
bool ModuloRelatorios = false;

namespace {

qint64 digitos(const QString& texto) {
  qint64 n = 0;
  for (const QChar c : texto)
    if (c.isDigit() && c.unicode() < 128 && n < LLONG_MAX / 10) n = n * 10 + (c.unicode() - '0');
  return n;
}

int limitado(qint64 n) { return int(std::clamp<qint64>(n, INT_MIN, INT_MAX)); }

// The registry re-creates missing local and scratch tables only while the
// program is not older than the newest module version recorded.
void informarRegistro() {
  RegistroTabelas().VersaoPrograma = limitado(NumeroVersaoPrograma);
  RegistroTabelas().VersaoBanco = limitado(NumeroVersaoMaior);
}

// The first row's columns of a version row, through the lookup routine.
bool lerLinhaVersao(const QString& tabela, TConexao& conexao, const QString& coluna, QString& versao) {
  QString recno;
  LocalizarCampos(tabela, conexao, QString(), QString(), QStringLiteral("recno,") + coluna, QString(), recno);
  versao = CampoRetorno2.trimmed();
  return !recno.isEmpty();
}

}  // namespace

qint64 NumeroDaVersao(const QString& versao) { return digitos(versao); }

qint64 NumeroPrincipalDaVersao(const QString& versao) {
  return digitos(versao.section(QLatin1Char('-'), 0, 0).left(10));
}

qint64 SerieDaVersao(const QString& versao) { return digitos(versao.left(4).remove(QLatin1Char('.'))); }

bool EhModuloRelatorios(const QString& nomeModulo) {
  const QString nome = nomeModulo.trimmed().toLower();
  return !nome.isEmpty() && QStringLiteral("sped,sintegra,spedpiscofins,relato,grafico,kelvar").contains(nome);
}

bool AtualizacaoForcada(const QString& pastaPrograma, const QString& primeiroParametro) {
  bool forcada = false;
  const QString marcador = pastaPrograma + QStringLiteral("/restaura.txt");
  if (QFile::exists(marcador)) forcada = true;
  const QString parametro = primeiroParametro.trimmed();
  if (!parametro.isEmpty() && parametro != QLatin1String("N")) forcada = true;
  if (forcada) QFile::remove(marcador);
  return forcada;
}

QString TGenericoDb::ParametroDoPrograma() {
  return QCoreApplication::instance() ? QCoreApplication::arguments().value(1) : QString();
}

QString TGenericoDb::VersaoNumerica(const QString& versao) {
  const QString texto = versao.trimmed();
  if (texto.isEmpty()) return {};
  const qsizetype traco = texto.indexOf(QLatin1Char('-'));
  if (traco < 0) return texto + QStringLiteral("-000");
  // Only the leading digits of the build count.
  const QString build = texto.mid(traco + 1, 3);
  qsizetype n = 0;
  while (n < build.size() && build.at(n).isDigit()) ++n;
  return texto.left(traco + 1) + QStringLiteral("%1").arg(build.left(n).toInt(), 3, 10, QLatin1Char('0'));
}

bool TGenericoDb::MaiorVersaoModulo(TConexao& conexao, const QString& tabela, const QString& coluna,
                                    QString* valor) {
  TFormProceda& p = *FormProceda;
  NumeroVersaoMaior = 0;
  TConsulta q;
  const QString colunas =
      QStringLiteral("VersaoEstoque,VersaoOficina,VersaoMelvora,VersaoProducao,VersaoSolvetra,VersaoCinelor,"
                     "VersaoLumeNegro");
  constexpr int kModulos = 7;
  bool comColuna = !coluna.isEmpty() &&
                   p.AbreQueryAviso(q, &conexao,
                                    QStringLiteral("select %1,%2 from %3 limit 0,1").arg(colunas, coluna, tabela), false);
  if (!comColuna &&
      !p.AbreQueryAviso(q, &conexao, QStringLiteral("select %1 from %2 limit 0,1").arg(colunas, tabela), false)) {
    CriaLocConfigGrL(nullptr);
    informarRegistro();
    return false;
  }
  if (!q.Eof()) {
    for (int i = 0; i < kModulos && i < q.FieldCount(); ++i) {
      const QString texto = q.Fields(i).AsString().trimmed();
      if (texto.isEmpty()) continue;
      NumeroVersaoMaior = std::max(NumeroVersaoMaior, NumeroDaVersao(VersaoNumerica(texto)));
    }
    if (comColuna && valor) *valor = q.Fields(kModulos).AsString();
  } else if (valor) {
    valor->clear();
  }
  q.Close();
  informarRegistro();
  return comColuna;
}

bool TGenericoDb::AtualizaVersao(const QString& sistema, const QString& versao, const QString& tabelaLocal,
                                 const QString& colunaLocal, const QString& tabelaRede, const QString& colunaRede,
                                 int tamanhoProgresso) {
  TFormProceda& p = *FormProceda;
  const QString nomeModulo = Variaveis ? Variaveis->NomeModulo : QString();
  ModuloRelatorios = EhModuloRelatorios(nomeModulo);
  const QString v = VersaoNumerica(versao);
  const qint64 vn = NumeroDaVersao(v);
  // This machine's own version, read with the modules' (one row).
  QString versaoLocal;
  const bool versaoLocalLida = MaiorVersaoModulo(p.VarnelLocal, tabelaLocal, colunaLocal, &versaoLocal);
  NumeroVersaoPrograma = vn;
  informarRegistro();

  const bool forcada = AtualizacaoForcada(p.PastaPrograma(), PrimeiroParametro);
  p.CopiarConexaoRede(p.ConexaoQuorel);

  const QString literal = TextoSql(v);
  auto gravarLocal = [&] {
    QString sql = QStringLiteral("update %1 set %2=%3").arg(tabelaLocal, colunaLocal, literal);
    if (colunaRede.compare(colunaLocal, Qt::CaseInsensitive) != 0)
      sql += QStringLiteral(",%1=%2").arg(colunaRede, literal);
    p.ExecutaLocal(sql);
  };
  auto gravarTabelaVersaoLocal = [&] {
    // The local copy of the version table is declared when missing, so that
    // the record does not vanish with an update of a table that is not there.
    if (!p.TabelaExiste(p.VarnelLocal, QStringLiteral("select recno from %1 limit 0,0").arg(tabelaRede)))
      CriaConfigVersao(&Versao);
    p.ExecutaLocal(QStringLiteral("update %1 set %2=%3").arg(tabelaRede, colunaRede, literal));
  };
  auto abrirProgresso = [&](const QString& texto) {
    const QScreen* tela = QGuiApplication::primaryScreen();
    const int topo = tela ? (tela->geometry().height() - 120) / 2 : 0;
    p.MostrarProgresso(sistema, texto, topo, tamanhoProgresso);
  };
  const bool relatorios = ModuloRelatorios;
  const QString apelido = p.ApelidoUsuario.Text;

  bool resultado = true;
  QString s;
  const QString papel = p.TipoMicro.Text;
  if (papel == QLatin1String("UNICO") || papel == QLatin1String("SERVIDOR")) {
    if (versaoLocalLida) {
      s = VersaoNumerica(versaoLocal);
    } else {
      TConsulta q;
      if (p.AbreQueryAviso(q, &p.VarnelLocal, QStringLiteral("select %1 from %2").arg(colunaLocal, tabelaLocal),
                           false) &&
          !q.Eof())
        s = VersaoNumerica(q.Fields(0).AsString());
      q.Close();
    }
    const qint64 sn = NumeroDaVersao(s), sm = NumeroPrincipalDaVersao(s), vm = NumeroPrincipalDaVersao(v);
    const bool nada = !forcada && vn <= sn && vn <= NumeroVersaoMaior;
    if (!nada && (sm < vm || forcada || vn > sn)) {
      abrirProgresso(QStringLiteral("Atualizando"));
      // The walks follow one another with nothing between them: each
      // database's catalogue is read once for all.
      verificarJuntos([&] {
        if (relatorios) {
          CriaTodosArquivosRpt();
        } else {
          CriaTodosArquivos();
          CriaTodosArquivosLocais();
        }
        CriaTodosArquivosTmp();
      });
      if (AjustaEmpresa) AjustaEmpresa();
      // On a first start the companies were looked for before their table
      // existed (which counts as several companies): look again.
      lerMultiEmpresa();
      p.OrdenaSaidaClick();
      if (vn > sn) {
        gravarLocal();
        gravarTabelaVersaoLocal();
      }
      if (sistema.compare(QLatin1String("quorell"), Qt::CaseInsensitive) != 0 && AjustaNumero) AjustaNumero();
      // A database without any document line has nothing to count.
      const auto semLinhas = [&p] {
        for (const char* linhas : {"vendadet", "dethst", "osdet", "osdethst"})
          if (!p.ConsultaVazia(QLatin1String(linhas), QStringLiteral("recno"), QString())) return false;
        return true;
      };
      if (!relatorios && !semLinhas()) p.AbreContagemEstoque(QString(), 0, 10);
    }
  } else if (papel == QLatin1String("ESTACAO")) {
    // The workstation's own row, created when missing.
    if (!lerLinhaVersao(tabelaLocal, p.VarnelLocal, colunaLocal, s)) {
      CriaLocConfigGrL(nullptr);
      CriaConfigVersao(&Versao);
      s.clear();
    }
    s = VersaoNumerica(s);

    QString n;
    bool temRede = lerLinhaVersao(tabelaRede, p.VarnelRede, colunaRede, n);
    if (!temRede) {
      CriaConfigVersao(nullptr);
      temRede = lerLinhaVersao(tabelaRede, p.VarnelRede, colunaRede, n);
    }
    if (!temRede) {
      p.RegistraLog(QStringLiteral("Arquivo corrompido"), QStringLiteral(" arquivo de configuração global corrompido"));
      MostrarMensagem(apelido + QStringLiteral(", o arquivo de configuração de rede pode estar corrompido tente "
                                               "novamente acessar o sistema mas se essa mensagem persistir será "
                                               "necessário recriar esse arquivo e depois restaurar backup !!! Tecle "
                                               "(Enter)"),
                      QStringLiteral("Atenção"), QStringLiteral("OK"));
      resultado = false;
    } else {
      n = VersaoNumerica(n);
      MaiorVersaoModulo(p.VarnelRede, tabelaRede);
      const qint64 nn = NumeroDaVersao(n);
      if (!n.isEmpty() && SerieDaVersao(n) > SerieDaVersao(v)) {
        MostrarMensagem(apelido + QStringLiteral(", (c) Você está utilizando a versão do grupo (") + v.left(4) +
                            QStringLiteral(") inferior a Instalada no Servidor que é: (") + n.left(4) +
                            QStringLiteral("), para retroagir a versão será necessário apagar o arquivo configgeral "
                                           "e configgrl e configversao. O Sistema será Abortado agora !!! Tecle "
                                           "(Enter)"),
                        QStringLiteral("Atenção"), QStringLiteral("OK"));
        resultado = false;
      } else if (vn < nn && sistema.compare(QLatin1String("migrador"), Qt::CaseInsensitive) != 0) {
        MostrarMensagem(apelido + QStringLiteral(" (e) Você está utilizando a versão [") + v +
                            QStringLiteral("] inferior a versão [") + n + QLatin1Char(' ') + nomeModulo +
                            QStringLiteral(" ] instalada no servidor não será possível continuar, será necessário "
                                           "atualizar a versão da sua máquina !!!"),
                        QStringLiteral("Alerta !!!"), QStringLiteral("ERRO"));
        resultado = false;
      } else if (vn != nn || forcada) {
        const QString atualizaRede = QStringLiteral("update %1 set %2=%3").arg(tabelaRede, colunaRede, literal);
        if (NumeroVersaoMaior < vn) {
          // The first workstation to bring this version upgrades the server.
          abrirProgresso(QStringLiteral("Atualizando Servidor"));
          VerificaConfiguracaoLocalNova();
          s = v;
          if (relatorios) {
            CriaTodosArquivosRpt();
          } else {
            CriaTodosArquivos();
            VerificaConfiguracaoRedeNova();
            VerificaTiposImpressaoMovimento();
            VerificaConfiguracaoLocalNova();
            CriaTodosArquivosLocais();
          }
          CriaTodosArquivosTmp();
          // As on the server's own upgrade: the rows of no company carry an
          // empty one, and the companies are looked for again now that their
          // table exists (before it, it counted as several companies).
          if (AjustaEmpresa) AjustaEmpresa();
          lerMultiEmpresa();
          gravarLocal();
          gravarTabelaVersaoLocal();
          ExecutaSql(atualizaRede, &p.VarnelRede, false, false);
        } else if (forcada) {
          abrirProgresso(QStringLiteral("Atualizando Local"));
          if (relatorios) {
            CriaTodosArquivosRpt();
          } else {
            VerificaConfiguracaoLocalNova();
            CriaTodosArquivosLocais();
          }
          gravarLocal();
          ExecutaSqlSemReplicacao(atualizaRede, &p.VarnelRede);
          s = v;
          CriaTodosArquivosTmp();
        }
      } else if (s != n) {
        // The server already carries this version; this workstation does not.
        abrirProgresso(QStringLiteral("Atualizando"));
        CriaTodosArquivosLocais();
        CriaTodosArquivosRpt();
        CriaTodosArquivosTmp();
        gravarLocal();
      }
    }
    p.OrdenaSaidaClick();
  }

  if (resultado && v != s) {
    gravarTabelaVersaoLocal();
    if (PrimeiroParametro.trimmed() == QLatin1String(kParametroServidorFabrica)) CriaTodosArquivos();
  }
  return resultado;
}
