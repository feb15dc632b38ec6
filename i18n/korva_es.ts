<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>accounting::InconsistencyReport</name>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="36"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación Inconsistencias Contabilización</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="45"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="47"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="52"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="53"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="54"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="55"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="56"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="57"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="79"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="81"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>accounting::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="85"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="86"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="87"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="88"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="89"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="90"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="91"/>
        <source>Espécie</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="92"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="93"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="100"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>framework::ChartWindow</name>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="147"/>
        <source>Exportar PNG</source>
        <translation>Exportar PNG</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="148"/>
        <source>Gravar os gráficos como imagem PNG</source>
        <translation>Guardar los gráficos como imagen PNG</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="149"/>
        <source>Exportar PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="150"/>
        <source>Gravar os gráficos como arquivo PDF</source>
        <translation>Guardar los gráficos como archivo PDF</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="176"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="183"/>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="190"/>
        <source>Arquivo PDF (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="204"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>framework::ComparisonSearchDialog</name>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="76"/>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="83"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="76"/>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="86"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="78"/>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="79"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="80"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="81"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="84"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
</context>
<context>
    <name>framework::DBEdit</name>
    <message>
        <location filename="../framework/forms/FieldEdit.cpp" line="65"/>
        <source>&quot;%1&quot; não é um valor válido.</source>
        <translation>&quot;%1&quot; no es un valor válido.</translation>
    </message>
</context>
<context>
    <name>framework::ReportOutput</name>
    <message>
        <location filename="../framework/report/ReportOutput.cpp" line="39"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <location filename="../framework/report/ReportOutput.cpp" line="53"/>
        <location filename="../framework/report/ReportOutput.cpp" line="61"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>framework::ReportViewer</name>
    <message>
        <location filename="../framework/report/ReportViewer.cpp" line="106"/>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>framework::SearchDialog</name>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="126"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="127"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="128"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="129"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="130"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="131"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>framework::SpreadsheetExport</name>
    <message>
        <location filename="../framework/report/SpreadsheetExport.cpp" line="31"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <location filename="../framework/report/SpreadsheetExport.cpp" line="58"/>
        <source>a planilha não pôde ser criada</source>
        <translation>no fue posible crear la planilla</translation>
    </message>
</context>
<context>
    <name>framework::TF_Consult_Form5</name>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="46"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="47"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="48"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="49"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="50"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar los detalles del ítem seleccionado</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="51"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="52"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="53"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="54"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>framework::TF_DetailGrid5</name>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="159"/>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="309"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="101"/>
        <location filename="../framework/windows/DetailWindow.cpp" line="107"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="103"/>
        <location filename="../framework/windows/DetailWindow.cpp" line="108"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="105"/>
        <location filename="../framework/windows/DetailWindow.cpp" line="109"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="106"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="104"/>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="102"/>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="100"/>
        <source>F_DetailGrid5</source>
        <translation>F_DetailGrid5</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="110"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="111"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="112"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="225"/>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="146"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="147"/>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="148"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="149"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="151"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="152"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="153"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="139"/>
        <source>EntryGrid5</source>
        <translation>EntryGrid5</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="146"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="147"/>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="148"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="149"/>
        <location filename="../framework/windows/ListWindow.cpp" line="150"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="150"/>
        <source>&amp;Pesquisa</source>
        <translation>B&amp;usca</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="151"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="152"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="153"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>framework::TF_FiltroGlobal2</name>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="111"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="112"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="113"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="114"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="115"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="116"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="117"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="147"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
<byte value="xd"/>Formato válido: DD/MM/AAAA</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="151"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>framework::TF_Global_Form5</name>
    <message>
        <location filename="../framework/forms/ToolbarWindow.cpp" line="20"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>framework::TF_PesquisaGlobal</name>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="52"/>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="54"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="53"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="55"/>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="56"/>
        <source>Conteúdo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="57"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="58"/>
        <source>Iniciado por</source>
        <translation>Comienza con</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="59"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="60"/>
        <source>Finalizado por</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="61"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="128"/>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>framework::TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="85"/>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="86"/>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="87"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="88"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="89"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="174"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Seleccione uno de los estados, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>framework::TF_Preview</name>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="135"/>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="136"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="137"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="138"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="139"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="140"/>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="141"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="142"/>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="142"/>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="142"/>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="142"/>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="145"/>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="146"/>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="147"/>
        <location filename="../framework/windows/PreviewWindow.cpp" line="148"/>
        <location filename="../framework/windows/PreviewWindow.cpp" line="155"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="151"/>
        <source>Largura da Página</source>
        <translation>Ancho de la Página</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="151"/>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="151"/>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="155"/>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="155"/>
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="155"/>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>framework::TF_Print_Form5</name>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="45"/>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="46"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="47"/>
        <source>Exibir o relatório em vídeo</source>
        <translation>Mostrar el informe en pantalla</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="48"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="49"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="50"/>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="51"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="52"/>
        <source>&amp;Envia</source>
        <translation>&amp;Envía</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="53"/>
        <source>Enviar E-mail</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="54"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="78"/>
        <source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source>
        <translation>El archivo informado ya existe. <byte value="xd"/>
¿Desea sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="92"/>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>¡Error al generar el archivo! Verifique si está instalado el programa: Office u OpenOffice.</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="95"/>
        <source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source>
        <translation>¡Exportación concluida! <byte value="xd"/>
¿Desea ver la planilla?</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="95"/>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Proceso Concluido ::.</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="107"/>
        <location filename="../framework/windows/ReportWindow.cpp" line="118"/>
        <source>Relatório exportado com sucesso</source>
        <translation>Informe exportado con éxito</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="133"/>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source>
        <translation>No fue posible iniciar Microsoft Excel u OpenOffice.<byte value="xd"/>
¡Verifique si alguno de estos programas está instalado!</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="135"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
</context>
<context>
    <name>framework::TF_RelatorioExportar</name>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="50"/>
        <location filename="../framework/windows/ExportDialog.cpp" line="65"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="51"/>
        <source>Caminho</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="52"/>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="53"/>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="54"/>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="79"/>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No se informó la ruta para guardar el archivo. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="66"/>
        <source>Planilha (*.xlsx);;Todos (*)</source>
        <translation>Planilla (*.xlsx);;Todos (*)</translation>
    </message>
</context>
<context>
    <name>framework::TF_Relatorio_Default5</name>
    <message>
        <location filename="../framework/report/PageFrame.cpp" line="30"/>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../framework/report/PageFrame.cpp" line="36"/>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <location filename="../framework/report/PageFrame.cpp" line="45"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../framework/report/PageFrame.cpp" line="47"/>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <location filename="../framework/report/PageFrame.cpp" line="52"/>
        <source>Korva ERP - Inventário Físico</source>
        <translation>Korva ERP - Inventario Físico</translation>
    </message>
</context>
<context>
    <name>framework::TF_Single_Form5</name>
    <message>
        <location filename="../framework/forms/SingleWindow.cpp" line="38"/>
        <location filename="../framework/forms/SingleWindow.cpp" line="40"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../framework/forms/SingleWindow.cpp" line="39"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>inventory::AddressItems</name>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="27"/>
        <source>ID Endereço</source>
        <translation>ID Dirección</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="28"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="29"/>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="30"/>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="31"/>
        <source>Coluna</source>
        <translation>Columna</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="32"/>
        <source>Nível</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="33"/>
        <source>Apto</source>
        <translation>Apto</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="114"/>
        <source>Endereço inválido ou não cadastrado.</source>
        <translation>Dirección inválida o no registrada.</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="146"/>
        <source>Informe o código do endereço para poder gravar !</source>
        <translation>¡Informe el código de la dirección para poder grabar !</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="149"/>
        <source>O Endereço </source>
        <translation>¡La Dirección </translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="151"/>
        <source> já foi incluído no inventário!!!</source>
        <translation> ya fue incluida en el inventario!!!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="174"/>
        <source>Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo.</source>
        <translation>¡Atención! No es posible eliminar el ítem porque ya existe un conteo realizado del mismo.</translation>
    </message>
</context>
<context>
    <name>inventory::Captions</name>
    <message>
        <location filename="../inventory/core/Captions.cpp" line="7"/>
        <source>.:: Informação ::.</source>
        <translation>.:: Información ::.</translation>
    </message>
    <message>
        <location filename="../inventory/core/Captions.cpp" line="8"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <location filename="../inventory/core/Captions.cpp" line="9"/>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmación ::.</translation>
    </message>
    <message>
        <location filename="../inventory/core/Captions.cpp" line="10"/>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
</context>
<context>
    <name>inventory::CorrectionsReportWindow</name>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="37"/>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="87"/>
        <source>Correções do Inventário</source>
        <translation>Correcciones del Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="59"/>
        <source>Finalização desfeita: os lançamentos de estoque foram excluídos e o saldo voltou ao que era antes.</source>
        <translation>Finalización deshecha: los asientos de stock se eliminaron y el saldo volvió a lo que era antes.</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="64"/>
        <source>Finalizado em %1; nenhuma correção de estoque lançada.</source>
        <translation>Finalizado el %1; ninguna corrección de stock asentada.</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="65"/>
        <source>Finalizado em %1 por %2.</source>
        <translation>Finalizado el %1 por %2.</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="75"/>
        <source>Contagem %1 liberada por %2 em %3.</source>
        <translation>Conteo %1 liberado por %2 el %3.</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="89"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="90"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="91"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="92"/>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="94"/>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="96"/>
        <source>Qtde</source>
        <translation>Cant</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="93"/>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="95"/>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="97"/>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="98"/>
        <source>Contagem</source>
        <translation>Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="99"/>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="99"/>
        <source>Contado</source>
        <translation>Contado</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="99"/>
        <source>Correção</source>
        <translation>Corrección</translation>
    </message>
</context>
<context>
    <name>inventory::CountChartView</name>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="32"/>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="34"/>
        <source>Nenhum produto na contagem.</source>
        <translation>Ningún producto en el conteo.</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="35"/>
        <source>Falta</source>
        <translation>Falta</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="36"/>
        <source>Sobra</source>
        <translation>Sobra</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="49"/>
        <source>Andamento da contagem</source>
        <translation>Avance del conteo</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="50"/>
        <source>% lido</source>
        <translation>% leído</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="53"/>
        <source>Nenhuma contagem liberada.</source>
        <translation>Ningún conteo liberado.</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="55"/>
        <source>Endereços lidos</source>
        <translation>Direcciones leídas</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="56"/>
        <source>Etiquetas lidas</source>
        <translation>Etiquetas leídas</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="57"/>
        <source>Produtos lidos</source>
        <translation>Productos leídos</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="60"/>
        <source>Contagem %1</source>
        <translation>Conteo %1</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="75"/>
        <source>Divergência por câmara</source>
        <translation>Divergencia por cámara</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="77"/>
        <source>As leituras por código de barras não registram o endereço: a divergência por câmara não se aplica a este inventário.</source>
        <translation>Las lecturas por código de barras no registran la dirección: la divergencia por cámara no se aplica a este inventario.</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="79"/>
        <source>Divergência por grupo de produtos</source>
        <translation>Divergencia por grupo de productos</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="87"/>
        <source>Gráfico da Contagem - Inventário %1, contagem %2</source>
        <translation>Gráfico del Conteo - Inventario %1, conteo %2</translation>
    </message>
</context>
<context>
    <name>inventory::CountClosingService</name>
    <message>
        <location filename="../inventory/countclosing/CountClosingService.cpp" line="80"/>
        <source>ATENÇÃO! Existem produtos que não foi realizado a %1ª contagem!. Por favor verifique!</source>
        <translation>¡ATENCIÓN! Existen productos en los que no se realizó el %1º conteo!. ¡Por favor verifique!</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingService.cpp" line="89"/>
        <source>Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que </source>
        <translation>¡Atención! No es posible finalizar el Inventario porque la Fecha Base del Stock es mayor que </translation>
    </message>
</context>
<context>
    <name>inventory::CountSheetWindow</name>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="51"/>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="88"/>
        <source>Folha de Contagem</source>
        <translation>Hoja de Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="52"/>
        <source>Contagem às cegas (sem o saldo do estoque)</source>
        <translation>Conteo a ciegas (sin el saldo del stock)</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="90"/>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="91"/>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="92"/>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="94"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="93"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="95"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="98"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="99"/>
        <source>Volumes</source>
        <translation>Bultos</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="100"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="104"/>
        <source>Contagem %1</source>
        <translation>Conteo %1</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="120"/>
        <source>Contagem %1 — Responsável: ________________________________   Data: ____/____/________</source>
        <translation>Conteo %1 — Responsable: ________________________________   Fecha: ____/____/________</translation>
    </message>
</context>
<context>
    <name>inventory::CountingDialogue</name>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="20"/>
        <source>Não existem endereço lançados para inciar a Contagem!</source>
        <translation>¡No hay direcciones registradas para iniciar el Conteo!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="21"/>
        <source>Não existem produtos lançados para inciar a Contagem!</source>
        <translation>¡No hay productos registrados para iniciar el Conteo!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="22"/>
        <source>Cadastre os itens do inventário primeiro!</source>
        <translation>¡Registre primero los ítems del inventario!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="58"/>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="74"/>
        <source>Endereços</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="58"/>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="74"/>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="59"/>
        <source>Deseja desativar a contagem de </source>
        <translation>¿Desea desactivar el conteo de </translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="74"/>
        <source>Deseja iniciar a contagem de </source>
        <translation>¿Desea iniciar el conteo de </translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="75"/>
        <source>Obs: </source>
        <translation>Obs.: </translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="76"/>
        <source>Não será possível incluir/alterar/excluir </source>
        <translation>No será posible incluir/modificar/eliminar </translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="77"/>
        <source>endereços</source>
        <translation>direcciones</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="77"/>
        <source>produtos</source>
        <translation>productos</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="78"/>
        <source> listados na grade após iniciar o processo</source>
        <translation> que figuran en la grilla después de iniciar el proceso</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="85"/>
        <source>Processo de inventário ativado!</source>
        <translation>¡Proceso de inventario activado!</translation>
    </message>
</context>
<context>
    <name>inventory::CountingService</name>
    <message>
        <location filename="../inventory/core/CountingService.cpp" line="41"/>
        <source>Atenção! Não é possível iniciar o inventário antes da Data Base do Estoque </source>
        <translation>¡Atención! No es posible iniciar el inventario antes de la Fecha Base del Stock </translation>
    </message>
    <message>
        <location filename="../inventory/core/CountingService.cpp" line="60"/>
        <source>Não é possível desativar inventário. Existem leituras realizadas.</source>
        <translation>No es posible desactivar el inventario. Existen lecturas realizadas.</translation>
    </message>
</context>
<context>
    <name>inventory::DivergenceSplitWindow</name>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="50"/>
        <source>SEM CÂMARA</source>
        <translation>SIN CÁMARA</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="63"/>
        <source>Divergência por Etiqueta</source>
        <translation>Divergencia por Etiqueta</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="64"/>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="71"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="65"/>
        <source>Não lidas (faltam)</source>
        <translation>No leídas (faltan)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="66"/>
        <source>Lidas, registradas em outro lugar</source>
        <translation>Leídas, registradas en otro lugar</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="67"/>
        <source>Lidas, fora do estoque</source>
        <translation>Leídas, fuera del stock</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="72"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="73"/>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="74"/>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="76"/>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="80"/>
        <source>Volumes</source>
        <translation>Volúmenes</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="75"/>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="77"/>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="81"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="78"/>
        <source>Registradas em</source>
        <translation>Registradas en</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="79"/>
        <source>Endereços</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="82"/>
        <source>kg explicados</source>
        <translation>kg explicados</translation>
    </message>
</context>
<context>
    <name>inventory::FinalizePreviewWindow</name>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="99"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="131"/>
        <source>Prévia da Finalização</source>
        <translation>Vista Previa de la Finalización</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="103"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="108"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="132"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="104"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="142"/>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="105"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="142"/>
        <source>Contagem</source>
        <translation>Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="106"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="142"/>
        <source>Correção</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="109"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="133"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="110"/>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="111"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="113"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="115"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="135"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="137"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="139"/>
        <source>Qtde.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="112"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="114"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="116"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="136"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="138"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="140"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="134"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
</context>
<context>
    <name>inventory::HeaderRules</name>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="42"/>
        <source>Não é possível incluir um novo registro. Existem inventários pendentes</source>
        <translation>No es posible incluir un nuevo registro. Existen inventarios pendientes</translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="54"/>
        <source>Atenção! A Data Base do Estoque não pode ser menor que </source>
        <translation>¡Atención! La Fecha Base del Stock no puede ser menor que </translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="55"/>
        <source> ou maior que </source>
        <translation> o mayor que </translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="55"/>
        <source>. Por favor, verifique.</source>
        <translation>. Por favor, verifique.</translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="76"/>
        <source>Atenção! Motivo do Inventário não cadastrado para essa Operação ou não ativo no Sistema! </source>
        <translation>¡Atención! ¡Motivo del Inventario no registrado para esta Operación o no activo en el Sistema! </translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="83"/>
        <source>Atenção! É Necessário informar a Operação para inventário! </source>
        <translation>¡Atención! ¡Es necesario informar la Operación del inventario! </translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="97"/>
        <source>Operação não cadastrada no Sistema!</source>
        <translation>¡Operación no registrada en el Sistema!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="110"/>
        <source>Atenção! É necessário parametrizar o Setor e Motivo Bloqueio nesta Operação de Inventário!</source>
        <translation>¡Atención! ¡Es necesario parametrizar el Sector y el Motivo de Bloqueo en esta Operación de Inventario!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="171"/>
        <source>Atenção! É Necessário informar o motivo de inventário! </source>
        <translation>¡Atención! ¡Es necesario informar el motivo del inventario! </translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="142"/>
        <source>Atenção! Somente inventários pendentes podem ser excluídos. Este inventário já foi iniciado ou finalizado.</source>
        <translation>¡Atención! Solo se pueden eliminar inventarios pendientes. Este inventario ya fue iniciado o finalizado.</translation>
    </message>
</context>
<context>
    <name>inventory::InventoryStateChanged</name>
    <message>
        <location filename="../inventory/core/StoredState.cpp" line="10"/>
        <source>Este inventário foi alterado em outra estação depois de aberto aqui. Nada foi gravado; confira a situação atual antes de repetir a operação.</source>
        <translation>Este inventario fue modificado en otra estación después de abrirse aquí. No se grabó nada; verifique la situación actual antes de repetir la operación.</translation>
    </message>
</context>
<context>
    <name>inventory::PostingService</name>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="72"/>
        <source>Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que </source>
        <translation>¡Atención! No es posible finalizar el Inventario porque la Fecha Base del Stock es mayor que </translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="87"/>
        <source>Não é possível desfazer operação. Existem inventários posteriores neste almoxarifado</source>
        <translation>No es posible deshacer la operación. Existen inventarios posteriores en este almacén</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="96"/>
        <source>Ajustando o estoque ...</source>
        <translation>Ajustando el stock ...</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="111"/>
        <source>Excluindo os lançamentos de estoque ...</source>
        <translation>Eliminando los movimientos de stock ...</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="115"/>
        <source>Bloqueando as etiquetas dos endereços ...</source>
        <translation>Bloqueando las etiquetas de las direcciones ...</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="129"/>
        <source>Gravando o inventário ...</source>
        <translation>Grabando el inventario ...</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="166"/>
        <source>Enviando o inventário ao WebHooks ...</source>
        <translation>Enviando el inventario a WebHooks ...</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="174"/>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error al comunicarse con WebHooks </translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="182"/>
        <source>Integrando com o ERP ...</source>
        <translation>Integrando con el ERP ...</translation>
    </message>
</context>
<context>
    <name>inventory::PostingSummary</name>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="50"/>
        <source>Produtos alterados</source>
        <translation>Productos modificados</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="51"/>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="51"/>
        <location filename="../inventory/core/PostingSummary.cpp" line="52"/>
        <source>%1 un. / %2 kg</source>
        <translation>%1 un. / %2 kg</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="52"/>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="53"/>
        <source>Sem leitura (zerados)</source>
        <translation>Sin lectura (a cero)</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="56"/>
        <source>kg explicados</source>
        <translation>kg explicados</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="57"/>
        <source>kg não explicados</source>
        <translation>kg no explicados</translation>
    </message>
</context>
<context>
    <name>inventory::ProductClosingService</name>
    <message>
        <location filename="../inventory/productclosing/ProductClosingService.cpp" line="112"/>
        <source>Atenção! Não é possível Liberar Próxima Contagem para esse Inventário pois não foi realizado nenhuma contagem ainda. Por favor verifique!</source>
        <translation>¡Atención! No es posible liberar el próximo conteo de este inventario porque todavía no se realizó ningún conteo. ¡Por favor verifique!</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingService.cpp" line="120"/>
        <source>Atenção! Não é permitido finalizar o Inventário com Contagens Divergentes! Realize a liberação da Próxima Contagem!</source>
        <translation>¡Atención! ¡No se permite finalizar el inventario con conteos divergentes! ¡Libere el próximo conteo!</translation>
    </message>
</context>
<context>
    <name>inventory::ProductItems</name>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="26"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="27"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="92"/>
        <source>Informe o produto para poder gravar o item !</source>
        <translation>¡Informe el producto para poder grabar el ítem !</translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="96"/>
        <source>Produto </source>
        <translation>¡Producto </translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="96"/>
        <source> não cadastrado no Sistema!</source>
        <translation> no registrado en el Sistema!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="99"/>
        <source>O produto </source>
        <translation>¡El producto </translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="99"/>
        <source> já foi incluído no inventário!!!</source>
        <translation> ya fue incluido en el inventario!!!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="112"/>
        <source>Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo.</source>
        <translation>¡Atención! No es posible eliminar el ítem porque ya existe un conteo realizado del mismo.</translation>
    </message>
</context>
<context>
    <name>inventory::RelFechamentoLayouts</name>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="139"/>
        <source>Fechamento do Inventário (Sintético)</source>
        <translation>Cierre del Inventario (Sintético)</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="157"/>
        <source>Fechamento do Inventário (Analítico)</source>
        <translation>Cierre del Inventario (Analítico)</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="51"/>
        <source>Almoxarifado:</source>
        <translation>Almacén:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="52"/>
        <source>Inventário:</source>
        <translation>Inventario:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="53"/>
        <source>Data Inventário:</source>
        <translation>Fecha Inventario:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="71"/>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="73"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="77"/>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="142"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="160"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="143"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="161"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="144"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="162"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="145"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="147"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="149"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="163"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="166"/>
        <source>Qtde</source>
        <translation>Cant</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="146"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="148"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="150"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="164"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="167"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="165"/>
        <source>CodBar</source>
        <translation>CodBar</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="168"/>
        <source>Usuário Leitura</source>
        <translation>Usuario Lectura</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="169"/>
        <source>Data Leitura</source>
        <translation>Fecha Lectura</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="151"/>
        <source>Crítica</source>
        <translation>Crítica</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="152"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="170"/>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="152"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="170"/>
        <source>Contagem</source>
        <translation>Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="152"/>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
</context>
<context>
    <name>inventory::ShownNames</name>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="13"/>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="14"/>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="15"/>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="16"/>
        <source>CONTAGEM</source>
        <translation>CONTEO</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="17"/>
        <source>RETORNO ETIQUETA</source>
        <translation>RETORNO DE ETIQUETA</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="18"/>
        <source>BAIXA ETIQUETA</source>
        <translation>BAJA DE ETIQUETA</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="19"/>
        <source>CORREÇÃO DE PALLET</source>
        <translation>CORRECCIÓN DE PALLET</translation>
    </message>
</context>
<context>
    <name>inventory::TF_FechamentoContagemInventario</name>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="238"/>
        <source>Fechamento Contagem Inventário</source>
        <translation>Cierre de Conteo de Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="241"/>
        <source>&amp;Liberar Próxima Contagem</source>
        <translation>&amp;Liberar Próximo Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="242"/>
        <source>Liberação para a Próxima Contagem</source>
        <translation>Liberación para el Próximo Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="243"/>
        <source>Finalizar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="244"/>
        <source>Finalizar o Inventário</source>
        <translation>Finalizar el Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="245"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="246"/>
        <source>Reabrir o Inventário</source>
        <translation>Reabrir el Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="247"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="248"/>
        <source>Gráfico da contagem</source>
        <translation>Gráfico del conteo</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="249"/>
        <source>Inventário</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="250"/>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="207"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="251"/>
        <source>Contagem</source>
        <translation>Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="252"/>
        <source>Marcar todas</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="253"/>
        <source>Desmarcar todas</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="254"/>
        <source>Inverter</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="205"/>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="206"/>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="208"/>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="211"/>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="212"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="213"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="214"/>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="217"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="219"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="221"/>
        <source>Qtde.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="218"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="220"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="222"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="228"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="223"/>
        <source>Crítica</source>
        <translation>Crítica</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="227"/>
        <source>CodBar</source>
        <translation>CodBar</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="229"/>
        <source>Data Leitura</source>
        <translation>Fecha Lectura</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="230"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="231"/>
        <source>Estação Trabalho</source>
        <translation>Estación de Trabajo</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="204"/>
        <source>Deseja realizar a liberação para a próxima contagem  ?</source>
        <translation>¿Desea realizar la liberación para el próximo conteo  ?</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="236"/>
        <source>O saldo de estoque dos produtos selecionados serão atualizados conforme a contagem realizada.</source>
        <translation>El saldo de stock de los productos seleccionados será actualizado conforme al conteo realizado.</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="237"/>
        <source>Confirma?</source>
        <translation>¿Confirma?</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="245"/>
        <source>Finalizado com sucesso o processo de Contagem do Inventário!</source>
        <translation>¡Finalizado con éxito el proceso de Conteo del Inventario!</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="251"/>
        <source>Deseja desfazer a finalização da contagem de Produtos?</source>
        <translation>¿Desea deshacer la finalización del conteo de Productos?</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="252"/>
        <source>Obs: </source>
        <translation>Obs: </translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="253"/>
        <source>Os lançamentos de estoque serão excluídos e o saldo voltará ao que era antes</source>
        <translation>Los movimientos de stock serán excluidos y el saldo volverá a lo que era antes</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="254"/>
        <source>Este processo poderá demorar alguns minutos ...</source>
        <translation>Este proceso podrá demorar algunos minutos ...</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="262"/>
        <source>Reaberto com sucesso o processo de Contagem dos Produtos!</source>
        <translation>¡Reabierto con éxito el proceso de Conteo de los Productos!</translation>
    </message>
</context>
<context>
    <name>inventory::TF_FechamentoInventarioProduto</name>
    <message>
        <location filename="../inventory/productclosing/ProductClosingRules.cpp" line="41"/>
        <source>Fechamento Contagem por Produto e Almoxarifado</source>
        <translation>Cierre de Conteo por Producto y Almacén</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingRules.cpp" line="42"/>
        <source>Fechamento Contagem por Endereço Almoxarifado</source>
        <translation>Cierre de Conteo por Ubicación de Almacén</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="198"/>
        <source>&amp;Liberar Próxima Contagem</source>
        <translation>&amp;Liberar Próximo Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="199"/>
        <source>Liberação para a Próxima Contagem</source>
        <translation>Liberación para el Próximo Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="200"/>
        <source>&amp;Finalizar</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="201"/>
        <source>Finalizar Contagem</source>
        <translation>Finalizar Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="202"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="203"/>
        <source>Gráfico da contagem</source>
        <translation>Gráfico del conteo</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="204"/>
        <source>&amp;Divergência</source>
        <translation>&amp;Divergencia</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="205"/>
        <source>Por que a contagem difere do estoque, etiqueta a etiqueta</source>
        <translation>Por qué el conteo difiere del stock, etiqueta por etiqueta</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="206"/>
        <source>Inventário</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="207"/>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="26"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="106"/>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="208"/>
        <source>Contagem</source>
        <translation>Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="209"/>
        <source>Contagem Divergente</source>
        <translation>Conteo Divergente</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="210"/>
        <source>Contagem Idêntica</source>
        <translation>Conteo Idéntico</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="211"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="212"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="213"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="25"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="59"/>
        <source>Falta (vol.)</source>
        <translation>Faltante (vol.)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="60"/>
        <source>Falta (kg)</source>
        <translation>Faltante (kg)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="61"/>
        <source>Fora do lugar (vol.)</source>
        <translation>Fuera de lugar (vol.)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="62"/>
        <source>Fora do lugar (kg)</source>
        <translation>Fuera de lugar (kg)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="63"/>
        <source>Registrada em</source>
        <translation>Registrada en</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="64"/>
        <source>Sem estoque (vol.)</source>
        <translation>Sin stock (vol.)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="65"/>
        <source>Sem estoque (kg)</source>
        <translation>Sin stock (kg)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="86"/>
        <source>Atualizar Conforme</source>
        <translation>Actualizar Según</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="87"/>
        <source>Divergência</source>
        <translation>Divergencia</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="89"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="121"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="90"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="102"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="104"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="122"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="124"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="91"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="123"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="92"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="96"/>
        <source>Volumes</source>
        <translation>Volúmenes</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="93"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="97"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="144"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="148"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="94"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="98"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="142"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="146"/>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="95"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="99"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="143"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="147"/>
        <source>Data Validade</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="100"/>
        <source>Data Contagem</source>
        <translation>Fecha Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="101"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="103"/>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="105"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="125"/>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="126"/>
        <source>Divergente</source>
        <translation>Divergente</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="127"/>
        <source>Atualizar Conforme Contagem</source>
        <translation>Actualizar Según Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="141"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="145"/>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="426"/>
        <source>Deseja realizar a liberação para a próxima contagem  ?</source>
        <translation>¿Desea realizar la liberación para el próximo conteo  ?</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="431"/>
        <source>Os Pallets selecionados serão reendereçados. Confirma?</source>
        <translation>Los Pallets seleccionados serán reubicados. ¿Confirma?</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="456"/>
        <source>Deseja finalizar a contagem de Produtos?</source>
        <translation>¿Desea finalizar el conteo de Productos?</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="456"/>
        <source>Obs: </source>
        <translation>Obs: </translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="457"/>
        <source>O estoque será ajustado de acordo com as etiquetas lidas</source>
        <translation>El stock será ajustado de acuerdo con las etiquetas leídas</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="458"/>
        <source>Este processo poderá demorar alguns minutos ...</source>
        <translation>Este proceso podrá demorar algunos minutos ...</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="483"/>
        <source>Finalizado com sucesso o processo de Contagem de estoque para este Inventário!</source>
        <translation>¡Finalizado con éxito el proceso de conteo de stock de este inventario!</translation>
    </message>
</context>
<context>
    <name>inventory::TF_Inventario</name>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="285"/>
        <source>Inventário</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="288"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="289"/>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="295"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="290"/>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="291"/>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="292"/>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="294"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="294"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="295"/>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="296"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="296"/>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="297"/>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
</context>
<context>
    <name>inventory::TF_InventarioDetalhe</name>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="313"/>
        <source>Detalhes do Inventário</source>
        <translation>Detalles del Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="316"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="317"/>
        <source>Imprimir a Contagem</source>
        <translation>Imprimir el Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="318"/>
        <source>Folha de &amp;Contagem</source>
        <translation>Hoja de &amp;Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="319"/>
        <source>Imprimir a folha em que o piso anota a contagem</source>
        <translation>Imprimir la hoja en la que el piso anota el conteo</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="320"/>
        <source>Co&amp;rreções</source>
        <translation>Co&amp;rrecciones</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="321"/>
        <source>Imprimir as correções de estoque que a finalização lançou</source>
        <translation>Imprimir las correcciones de stock que la finalización asentó</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="322"/>
        <source>&amp;Prévia da Finalização</source>
        <translation>&amp;Vista Previa de la Finalización</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="323"/>
        <source>O que a finalização lançará no estoque, produto a produto</source>
        <translation>Lo que la finalización asentará en el stock, producto por producto</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="40"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="41"/>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="42"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="43"/>
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="44"/>
        <source>Fim</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="45"/>
        <source>Data Base Estoque</source>
        <translation>Fecha Base del Stock</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="46"/>
        <source>Custo Medio</source>
        <translation>Costo Promedio</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="47"/>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="48"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="305"/>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>¡Almacén no registrado o inactivo en el Sistema!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="347"/>
        <source>Operação não cadastrada no Sistema!</source>
        <translation>¡Operación no registrada en el Sistema!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="377"/>
        <source>Motivo Inventário não cadastrado no Sistema!</source>
        <translation>¡Motivo de Inventario no registrado en el Sistema!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="392"/>
        <source>Situação Contagem</source>
        <translation>Estado del Conteo</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="393"/>
        <source>Tabela Custo</source>
        <translation>Tabla de Costos</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="394"/>
        <source>Custo Medio Anterior</source>
        <translation>Costo Promedio Anterior</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="21"/>
        <source>Incluir Item</source>
        <translation>Incluir Ítem</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="22"/>
        <source>Alterar Item</source>
        <translation>Modificar Ítem</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="23"/>
        <source>Excluir Item</source>
        <translation>Eliminar Ítem</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="25"/>
        <source>Iniciar/Desativa Contagem de Produtos do Inventário</source>
        <translation>Iniciar/Desactivar Conteo de Productos del Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="26"/>
        <source>Finalizar Contagem de Produtos do Inventário</source>
        <translation>Finalizar Conteo de Productos del Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="28"/>
        <source>Desfaz a finalização da Contagem de Produtos do Inventário.</source>
        <translation>Deshace la finalización del Conteo de Productos del Inventario.</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="29"/>
        <source>Visualizar Fechamento</source>
        <translation>Ver Cierre</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="33"/>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="34"/>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="35"/>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="36"/>
        <source>Incluir Vários</source>
        <translation>Incluir Varios</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="37"/>
        <source>Iniciar/Desativar</source>
        <translation>Iniciar/Desactivar</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="38"/>
        <source>Finalizar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="39"/>
        <source>Desfazer</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="40"/>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="43"/>
        <source>Incluir todos os produtos do Almoxarifado neste inventário</source>
        <translation>Incluir todos los productos del Almacén en este inventario</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="44"/>
        <source>Incluir vários Endereços</source>
        <translation>Incluir varias Direcciones</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailItemCommands.cpp" line="51"/>
        <source>Não existe nenhum registro para ser excluído!</source>
        <translation>¡No existe ningún registro para eliminar!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="97"/>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="173"/>
        <source>Obs: </source>
        <translation>Obs.: </translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="25"/>
        <source>Este processo poderá demorar alguns minutos ...</source>
        <translation>Este proceso podrá demorar algunos minutos ...</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="66"/>
        <source>Não foi executada nenhuma leitura de etiqueta. Deseja prosseguir?</source>
        <translation>No se realizó ninguna lectura de etiqueta. ¿Desea continuar?</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="97"/>
        <source>Deseja finalizar a contagem de Produtos?</source>
        <translation>¿Desea finalizar el conteo de Productos?</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="98"/>
        <source>O estoque será ajustado de acordo com as etiquetas lidas</source>
        <translation>El stock se ajustará de acuerdo con las etiquetas leídas</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="157"/>
        <source>Finalizado com sucesso o processo de Contagem de estoque para este Inventário!</source>
        <translation>¡Proceso de Conteo de stock finalizado con éxito para este Inventario!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="172"/>
        <source>Deseja desfazer a finalização da contagem de Produtos?</source>
        <translation>¿Desea deshacer la finalización del conteo de Productos?</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="174"/>
        <source>Os lançamentos de estoque serão excluídos e o saldo voltará ao que era antes</source>
        <translation>Los movimientos de stock serán eliminados y el saldo volverá al valor anterior</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="189"/>
        <source>Desfeito com sucesso o processo de Finalização de Contagem de estoque para este Inventário!</source>
        <translation>¡Proceso de Finalización del Conteo de stock deshecho con éxito para este Inventario!</translation>
    </message>
</context>
<context>
    <name>inventory::TF_InventarioDetalheIncluirEndereco</name>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="122"/>
        <source>Incluir Endereços no Inventário</source>
        <translation>Incluir Direcciones en el Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="123"/>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="124"/>
        <source>Confirmar e fechar a tela</source>
        <translation>Confirmar y cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="125"/>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="126"/>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="127"/>
        <source>Coluna</source>
        <translation>Columna</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="128"/>
        <source>Nível</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="129"/>
        <source>Apto</source>
        <translation>Apto</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="173"/>
        <source>Câmara inválida ou não cadastrada.</source>
        <translation>Cámara inválida o no registrada.</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="265"/>
        <source>Atenção! Para confirmar a operação é necessário pelo menos a Câmara ser informada!</source>
        <translation>¡Atención! ¡Para confirmar la operación es necesario informar por lo menos la Cámara!</translation>
    </message>
</context>
<context>
    <name>inventory::TF_RelFechamentoContagemInventario</name>
    <message>
        <location filename="../inventory/report/CountClosingReport.cpp" line="54"/>
        <source>Fechamento Inventário</source>
        <translation>Cierre Inventario</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReport.cpp" line="55"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReport.cpp" line="56"/>
        <source>Sintético</source>
        <translation>Sintético</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReport.cpp" line="57"/>
        <source>Analítico</source>
        <translation>Analítico</translation>
    </message>
</context>
<context>
    <name>session::DatabaseMessage</name>
    <message>
        <location filename="../session/DatabaseMessage.cpp" line="27"/>
        <source>A conexão com o servidor de banco de dados foi perdida e nada desta operação foi gravado. O próximo comando conecta de novo.</source>
        <translation>Se perdió la conexión con el servidor de base de datos y no se grabó nada de esta operación. El próximo comando se conecta de nuevo.</translation>
    </message>
</context>
<context>
    <name>session::TF_Erro</name>
    <message>
        <location filename="../session/ErrorWindow.cpp" line="104"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../session/ErrorWindow.cpp" line="105"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../session/ErrorWindow.cpp" line="106"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../session/ErrorWindow.cpp" line="107"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
