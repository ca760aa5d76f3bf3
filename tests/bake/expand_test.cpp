/*
 * Checks the expansion of content documents by comparing text. A helper writes a small library and
 * a main document into a temporary folder, expands the document and returns either its serialized
 * root or the message of the fault. Success and failure thus arrive as the same kind of string,
 * which the tests compare whole, by its start or by fragments.
 */
#include "bake/expand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace qv::bake {
namespace {

std::string expanded(const std::string& body, Sources sources = Sources::Drop) {
  const TemporaryFolder folder;
  writeFile(folder.path() / "kit.xml", R"(<library><let gold="#fc3"/>
    <macro name="Row" w="3" h="${w * 2}"><row size="${w} ${h}"><slot name="top"><none/></slot><slot/></row></macro></library>)");
  writeFile(folder.path() / "main.xml", "<r><import file='kit.xml'/>\n" + body + "</r>");
  try {
    const pugi::xml_document result = expand(folder.path(), folder.path() / "main.xml");
    return replaceAll(serialize(result.first_child(), sources), "\"", "'");
  } catch (const ContentError& error) {
    return error.what();
  }
}

TEST(Expand, MacrosRepeatsAndOverrides) {
  // In the first case w=5 makes h 10, hence size 5 10; name and c are no parameters, so they land
  // on the row itself. In the table the first row takes the default y, 1 + 0, the second its own,
  // 2 + 9.
  const std::pair<const char*, const char*> cases[] = {
      {"<Row name='A' w='5' c='${gold}'><b/></Row>", "<row size='5 10' name='A' c='#fc3'><none/><b/></row>"},
      {"<Row><fill slot='top'><t/></fill></Row>", "<row size='3 6'><t/></row>"},
      {"<repeat to='2'><if test='i == 1'><a/></if><else><b n='${pad(i, 2)}'/></else></repeat>", "<a/><b n='02'/>"},
      {"<table name='T' y='0'><row x='1'/><row x='2' y='9'/></table><repeat table='T'><a v='${x + y}'/></repeat>",
       "<a v='1'/><a v='11'/>"},
      {"<a><b name='B' x='1'/></a><override target='B' x='2'><c/></override>", "<a><b name='B' x='2'><c/></b></a>"},
      {"<a v=\"${1 + 2 * 3 > 6 ? 'yes' : unknown}\"/>", "<a v='yes'/>"},
  };
  for (const auto& [source, result] : cases) EXPECT_EQ(expanded(source), "<r>" + std::string(result) + "</r>");
}

TEST(Expand, FaultsNameTheirFileAndLine) {
  for (const char* source : {"<a v='${unknown}'/>", "<Unknown/>", "<a b>", "<override target='X'/>",
                             "<macro name='M'><M/></macro><M/>", "<include file='absent.xml'/>"}) {
    EXPECT_THAT(expanded(source), testing::StartsWith("main.xml:2: ")) << source;
  }
}

// A complaint about what a macro made points at the call only where the call wrote some of it.
TEST(Expand, WhatAMacroMakesComesFromTheCallThatWroteIt) {
  // w only feeds a parameter, so that row still points at the macro; name and c end up on the
  // element, so those rows point at their calls.
  EXPECT_THAT(expanded("<Row/>\n<Row w='4'/>\n<Row name='A'/>\n<Row c='1'/>", Sources::Keep),
              testing::AllOf(testing::HasSubstr("<row size='3 6' _src='kit.xml:2'>"),
                             testing::HasSubstr("<row size='4 8' _src='kit.xml:2'>"),
                             testing::HasSubstr("<row size='3 6' _src='main.xml:4' name='A'>"),
                             testing::HasSubstr("<row size='3 6' _src='main.xml:5' c='1'>")));
}

}  // namespace
}  // namespace qv::bake
