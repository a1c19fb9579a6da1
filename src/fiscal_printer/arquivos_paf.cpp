// The PAF-ECF files and tables the layer's initialisation keeps: the signed
// list of executables ArqMD5.txt and the stock snapshot `estimgpaf`.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <utility>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/desenvolvedor_paf.h"
#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/menu_paf.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/integridade_fiscal.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// A fixed-width field: cut to its width; text blank-filled behind, numbers
// zero-filled in front.
QString textoPaf(const QString& valor, int largura) { return valor.left(largura).leftJustified(largura, QLatin1Char(' ')); }
QString numero(const QString& valor, int largura) {
  return valor.left(largura).rightJustified(largura, QLatin1Char('0'));
}

}  // namespace

QString Md5DoArquivo(const QString& caminho) { return Md5Hexadecimal(Md5Arquivo(caminho)); }

namespace {

// The running program's digest, read again only when its file changed (another
// inode, size or modification time): every printer initialisation lists the
// program, and hashing an unchanged executable of many megabytes each time
// costs more than the rest of the initialisation.
QString md5DoPrograma(const QString& programa) {
  struct Marca {
    QString Caminho;
    dev_t Dispositivo = 0;
    ino_t No = 0;
    off_t Tamanho = -1;
    qint64 Segundos = 0, Nanos = 0;
    bool operator==(const Marca&) const = default;
  };
  static Marca lida;
  static QString digesto;
  Marca atual;
  atual.Caminho = programa;
  struct stat st {};
  if (::stat(QFile::encodeName(programa).constData(), &st) != 0) return Md5DoArquivo(programa);
  atual.Dispositivo = st.st_dev;
  atual.No = st.st_ino;
  atual.Tamanho = st.st_size;
  atual.Segundos = st.st_mtim.tv_sec;
  atual.Nanos = st.st_mtim.tv_nsec;
  if (!(atual == lida) || digesto.isEmpty()) {
    digesto = Md5DoArquivo(programa);
    lida = atual;
  }
  return digesto;
}

}  // namespace

void TGrImpFiscal::GravarArquivoMd5(const QString& programaDado) {
  const QString programa = programaDado.isEmpty() ? QCoreApplication::applicationFilePath() : programaDado;
  const QString nome = QFileInfo(programa).fileName();
  const QString pasta = pastaPrograma();
  const QString arquivo = QDir(pasta).filePath(QStringLiteral("ArqMD5.txt"));
  QFile::remove(arquivo);
  {
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly)) {
      const TDesenvolvedorPaf& d = DesenvolvedorPaf();
      const QString cnpj = d.Cnpj, ie = d.InscricaoEstadual;
      const QStringList linhas{
          QStringLiteral("N1") + numero(cnpj, 14) + textoPaf(ie, 14) + textoPaf(d.InscricaoMunicipal, 14) + textoPaf(d.RazaoSocial, 50),
          QStringLiteral("N2") + textoPaf(ConfiguracaoEcf().LaudoPaf, 10) + textoPaf(nome, 50) +
              textoPaf(FormProceda ? FormProceda->VersaoModulo.Text : QString(), 10),
          QStringLiteral("N3") + textoPaf(nome, 50) +
              (programaDado.isEmpty() ? md5DoPrograma(programa) : Md5DoArquivo(programa)),
          QStringLiteral("N9") + numero(cnpj, 14) + textoPaf(ie, 14) + QStringLiteral("000001"),
      };
      for (const QString& l : linhas) f.write(l.toLatin1() + "\r\n");
    }
  }
  if (GrImpFiscal)
    GrImpFiscal->AssinarArquivoEAD(QDir(pasta).path() + QLatin1Char('/'), QStringLiteral("ArqMD5.txt"),
                                   ConfiguracaoEcf().ChaveEadPublica, ConfiguracaoEcf().ChaveEadPrivada);
  else
    AssinarComChavesDaInstalacao(arquivo);
  const QString ini = QDir(pasta).filePath(QStringLiteral("Md5doArq.ini"));
  QString status;
  GravarIni(ini, QStringLiteral("PAF"), QStringLiteral("MD5DOARQ"), status,
            TFormProceda::CodificaTexto(Md5DoArquivo(arquivo)));
  // Written at every configuration load (every login): kept in the event
  // log for the support staff, not announced to the user each time.
  if (FormProceda)
    FormProceda->RegistraLog(QStringLiteral("PAF"),
                             QStringLiteral("Arquivo [ArqMD5.txt] gravado no diretorio [") + pasta + QLatin1Char(']'));
  Md5ArquivoExecutaveis = TFormProceda::DecodificaTexto(LerIni(ini, QStringLiteral("PAF"), QStringLiteral("MD5DOARQ")));
}

bool TGrImpFiscal::CriarImagemEstoque() {
  if (!FormProceda || !ConfiguracaoEcf().Otm.isEmpty()) return false;
  TFormProceda& p = *FormProceda;
  const QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  try {
    TConsulta caixa(&p.VarnelRede);
    caixa.SetSQL(QStringLiteral("select recno from caixa where DataEmissao=:hoje and Empresa=:empresa limit 0,1"));
    caixa.ParamByName(QStringLiteral("hoje")) = hoje;
    caixa.ParamByName(QStringLiteral("empresa")) = p.EmpresaPadrao.Text;
    caixa.Open();
    if (!caixa.Eof()) return false;
  } catch (const ErroBanco&) {
    // No cash table yet: nothing was sold, this is the day's first start.
  }
  p.Aviso(QStringLiteral("Criando imagem do estoque inicial"));
  const bool ok = ReconstruirImagemEstoque();
  p.Aviso(QString());
  return ok;
}

bool TGrImpFiscal::ReconstruirImagemEstoque() {
  if (!FormProceda) return false;
  TFormProceda& p = *FormProceda;
  // Made afresh with its declared layout; the engine knows it is gone.
  if (ExecutaSqlSemReplicacao(QStringLiteral("DROP TABLE IF EXISTS estimgpaf"), &p.VarnelRede, false, true))
    p.TabelaApagada(p.VarnelRede, QStringLiteral("estimgpaf"));
  ComEsquema([](TGenericoDb& esquema) { esquema.CriaEstImgPaf(); });
  // One statement copies every product with its digest: the formula the
  // integrity checks compute over the snapshot's own values, here over the
  // product's values taken as the snapshot's columns hold them (their
  // lengths, four decimals, the time as a date-time); the copy is not
  // replicated (each installation takes its own).
  bool ok = true;
  try {
    const QString serie = p.ValorSqlSeguro(QStringLiteral("select identificacaofiscal from configgrl limit 0,1"),
                                           &p.VarnelLocal);
    QString digesto = ExpressaoDigesto(QStringLiteral("estimgpaf"), serie);
    for (const auto& [coluna, valor] : {std::pair{"estimgpaf.codigo", "left(codigo,11)"},
                                        {"estimgpaf.descricao", "left(descricao,80)"},
                                        {"estimgpaf.saldo", "cast(saldo as decimal(16,4))"},
                                        {"estimgpaf.atualizado", "cast(:agora as datetime)"},
                                        {"estimgpaf.tributaria", "left(tributaria,4)"},
                                        {"estimgpaf.icms", "cast(icms as decimal(16,4))"},
                                        {"estimgpaf.precovenda", "cast(precovenda as decimal(16,4))"}})
      digesto.replace(QLatin1String(coluna), QLatin1String(valor));
    TConsulta copia(&p.VarnelRede);
    copia.SetSQL(QStringLiteral(
        "insert into estimgpaf (empresa,codigo,descricao,saldo,tributaria,icms,precovenda,atualizado,md5,unidade,"
        "CobrarIcms,CobrarIcmsSubstituicao,ativo,indic_producao,indic_arredondamento) select empresa,codigo,"
        "descricao,saldo,tributaria,icms,precovenda,:agora,") +
                 digesto +
                 QStringLiteral(",unidade,CobrarIcms,CobrarIcmsSubstituicao,ativo,indic_producao,indic_arredondamento "
                                "from estoque"));
    copia.ParamByName(QStringLiteral("agora")) =
        QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    copia.ExecSQL();
  } catch (const ErroBanco& e) {
    ok = false;
    p.RegistraLog(QStringLiteral("Imagem do Estoque"), e.Mensagem);
  }
  return ok;
}
